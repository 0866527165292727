// The numbering half of the cue page: the numbers offered for a new or renumbered cue, and the
// operations that add, copy, insert, renumber and delete cues. On the PC show the page moves the
// entries itself, keeping the cues in use at the front in ascending order and the show's current
// cue on its entry; on the console's show it sends the commands and the console rearranges.

#include "show/cuecontrol.h"
#include "show/cuenumber.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/show/showops.h"

namespace
{
// The text of a number at a level: "X", "X.Y" or "X.Y.Z".
std::string levelText (int number, int level)
{
    // 1234 gives "12", "12.3" or "12.3.4" at levels 0, 1 and 2; the parts below the level are
    // dropped, not rounded.
    const CueNumber n = CueNumber::of (number);
    char text[32];
    if (level == 0)
        std::snprintf (text, sizeof (text), "%d", n.x);
    else if (level == 1)
        std::snprintf (text, sizeof (text), "%d.%01d", n.x, n.y);
    else
        std::snprintf (text, sizeof (text), "%d.%01d.%01d", n.x, n.y, n.z);
    return text;
}

// A number cut down to a level: a multiple of 100, of 10, or itself.
int cutToLevel (int number, int level) { return level == 0 ? number / 100 * 100 : level == 1 ? number / 10 * 10 : number; }

// Answers are judged by their index: askIncrement takes 0 as "Increment" and 1 as "Add Cue", and a
// delete goes ahead on 0 alone, so the order of these texts matters.
const std::vector<std::string> kIncrementChoices { "Increment", "Add Cue", "Cancel" };
const std::vector<std::string> kDeleteChoices { "Delete", "Cancel" };
} // namespace

//==============================================================================
void CueControl::useNumberChoices (const std::array<int, 3>& numbers, const std::array<std::string, 3>& texts)
{
    // Index i of choices belongs to level i and to the box's item id i + 1. No notification is
    // sent, so filling the box does not count as the user choosing a number.
    choices = numbers;
    for (int i = 0; i < 3; ++i)
        numberEditor.changeItemText (i + 1, texts[static_cast<size_t> (i)]);
    numberEditor.setSelectedItemIndex (cursor.numbidx->getValue(), juce::dontSendNotification);
}

// Offers the row's number at the three levels, with 1 for a point or sub part it lacks, and
// preselects its own level. 1200 gives 1200, 1210 and 1201 with index 0; 1230 gives 1200, 1230 and
// 1231 with index 1.
void CueControl::offerCueNumbers (int row)
{
    const int numb = numberAt (row);
    const CueNumber n = CueNumber::of (numb);
    const std::array<int, 3> numbers { n.x * 100, n.x * 100 + (n.y != 0 ? n.y : 1) * 10, n.z != 0 ? numb : numb + 1 };
    cursor.numbidx->setValue (n.level());
    useNumberChoices (numbers, { levelText (numbers[0], 0), levelText (numbers[1], 1), levelText (numbers[2], 2) });
}

// Offers the next number above the row's at each level; the division drops the lower parts before
// one is added, so 1234 gives 1300, 1240 and 1235. A taken number is shown in brackets but stays
// in choices, and addCue then tries a deeper level.
void CueControl::offerAddNumbers (int row)
{
    const int numb = numberAt (row);
    const std::array<int, 3> numbers { (numb / 100 + 1) * 100, (numb / 10 + 1) * 10, numb + 1 };
    std::array<std::string, 3> texts;
    for (int level = 0; level < 3; ++level)
    {
        const int c = numbers[static_cast<size_t> (level)];
        // Taken when the first later cue at or above the choice has the choice as its number at
        // that level.
        bool taken = false;
        // After 1200 the choice 1300 counts as taken even when the next cue is 1310, because 1310
        // cut to a whole cue is 1300.
        for (int j = row + 1; j < cueCount && j < kRows; ++j)
            if (numberAt (j) >= c)
            {
                taken = cutToLevel (numberAt (j), level) == c;
                break;
            }
        const std::string text = levelText (c, level);
        texts[static_cast<size_t> (level)] = taken ? "[" + text + "]" : text;
    }
    useNumberChoices (numbers, texts);
}

// A typed text gives index -1. takeCueForRenumber first sets the target to the row's own number,
// so a text that does not parse leaves it there and renumberCue returns without moving anything.
void CueControl::numberChosen()
{
    const int k = numberEditor.getSelectedItemIndex();
    cursor.numbidx->setValue (juce::jlimit (0, 2, k));
    takeCueForRenumber (selectedRow);
    if (k >= 0 && k <= 2)
        setTargetNumber (choices[static_cast<size_t> (cursor.numbidx->getValue())]);
    else if (const auto typed = parseTypedCueNumber (numberEditor.getText().toStdString()))
        setTargetNumber (*typed);
    renumberCue (selectedRow);
}

// Has to run before renumberCue, which writes the cue back from cueClipboard after its old row has
// been overwritten or cleared.
void CueControl::takeCueForRenumber (int row)
{
    cueClipboard->copyValuesFrom (cue (row));
    cursor.number->setValue (numberAt (row));
}

// The lower limit of 1 keeps out 0, which would mark the entry as free.
void CueControl::setTargetNumber (int number) { cursor.number->setValue (juce::jlimit (1, kMaxCueNumber, number)); }

// The number stays 0 only until addCue or insertCue writes the real one into cueClipboard, before
// copying it to a row.
void CueControl::blankCueClipboard()
{
    Ccueentry& c = *cueClipboard;
    c.name->setText ("");
    c.skip->setValue (0);
    c.scene->setValue (-1);
    c.bit->setValue (-1);
    c.numb->setValue (0);
    c.miditype->setValue (c.miditype->getMinStep());
    c.midichan->setValue (c.midichan->getMinStep());
    c.midipara1->setValue (c.midipara1->getMinStep());
    c.midipara2->setValue (c.midipara2->getMinStep());
}

//==============================================================================
void CueControl::copyEntry (int from, int to)
{
    if (rowInRange (from) && rowInRange (to))
        cue (to).copyValuesFrom (cue (from));
}

// Moves the later cues up from front to back, then clears the last row, which would otherwise
// remain as a duplicate. It works with the old cueCount and leaves it alone, so callers lower the
// count afterwards.
void CueControl::closeGapAt (int row)
{
    if (row < 0 || row >= cueCount)
        return;
    for (int j = row; j < cueCount; ++j)
        if (j + 1 < kRows && inUse (j + 1))
            copyEntry (j + 1, j);
    clearLocalCue (cueCount - 1);
}

// Works from the back, so an entry is copied on before its row is overwritten: with three cues and
// row 1, row 2 goes to 3, then 1 to 2. Row 1 keeps its old values until the caller writes the new
// cue there and raises cueCount.
void CueControl::makeRoomAt (int row)
{
    for (int j = cueCount; j >= row && j >= 0; --j)
        if (j + 1 < kRows && inUse (j))
            copyEntry (j, j + 1);
}

void CueControl::moveTailFrom (int first)
{
    for (int j = cueCount - 1; j >= first && j >= 0; --j)
        if (j + 1 < kRows)
            copyEntry (j, j + 1);
}

// Searches from first to the end only; a cue before first with this number is not found.
bool CueControl::anyFrom (int first, int number) const
{
    for (int j = juce::jmax (0, first); j <= cueCount && j < kRows; ++j)
        if (numberAt (j) == number)
            return true;
    return false;
}

// map takes a row as it was before the change and returns where that entry ends up, or -1 when it
// is gone. Call it once for a change, as a second call would map the moved row again.
void CueControl::keepCurrent (const std::function<int (int)>& map)
{
    if (! pcShow || showpage::followedMode (true) != showpage::cueMode)
        return;
    const int current = show.current->getValue();
    if (current < 0)
        return;
    const int moved = map (current);
    if (moved != current)
        show.current->setValue (moved);
}

void CueControl::compactPcCues()
{
    std::array<int, kRows> newRow {};
    int count = 0;
    for (int j = 0; j < kRows; ++j)
    {
        newRow[static_cast<size_t> (j)] = -1;
        if (! inUse (j))
            continue;
        // count never exceeds j, so no entry is overwritten before it is read. With rows 0, 2 and
        // 3 in use, newRow starts 0, -1, 1, 2. The cues keep their order; nothing is sorted.
        copyEntry (j, count);
        newRow[static_cast<size_t> (j)] = count++;
    }
    for (int j = count; j < kRows; ++j)
        clearLocalCue (j);
    cueCount = count;
    keepCurrent ([&newRow] (int c) { return c < kRows ? newRow[static_cast<size_t> (c)] : -1; });
}

//==============================================================================
void CueControl::deleteCue (int row)
{
    // On the console's show only the command goes out; the rows and cueCount are not touched here.
    if (! pcShow)
    {
        deleteOnConsole ("cue", row);
        return;
    }
    if (! rowInRange (row) || row >= cueCount)
        return;
    closeGapAt (row);
    cueCount = juce::jmax (0, cueCount - 1);
    keepCurrent ([row] (int c) { return c == row ? -1 : c > row ? c - 1 : c; });
}

// Moves the cue at from to the number in cursor.number, using the copy in cueClipboard. It finds
// the row for the new number, then either overwrites the cue that has it or takes the entry out
// and puts it in again, which keeps the list ascending.
void CueControl::renumberCue (int from)
{
    const int number = cursor.number->getValue();
    if (! inUse (from))
        return;
    cueClipboard->numb->setValue (number);
    renumberSource = from;
    if (numberAt (from) == number)
        return;

    // Finds the first row whose number is not below the new one, counted with the cue still in its
    // old place. With 100, 200, 300 and 400 in rows 0 to 3, changing 200 to 350 gives target 3,
    // and changing 300 to 150 gives target 1.
    int target = from;
    if (target == 0 || numberAt (target - 1) < number)
    {
        if (target < cueCount && numberAt (from) < number)
            while (target < cueCount && numberAt (target) < number)
                ++target;
    }
    else
        while (target > 0 && numberAt (target - 1) >= number)
            --target;
    // Behind the 500th cue is no row: it is shown on the last one.
    selectedRow = juce::jmin (target, kRows - 1);
    cursor.pos->setValue (selectedRow);

    if (target < kRows && numberAt (target) == number)
    {
        if (showpage::ask ("Overwrite existing Cue? ", cueLabel (number, cue (target).name->getString()), { "Overwrite", "Cancel" }) != 0)
            return;
        if (pcShow)
        {
            // The target is written while its row is still valid; closing the gap then moves it up
            // if it lies behind from. The current cue follows a moved entry to placed, and an
            // overwritten one leaves none current.
            cue (target).copyValuesFrom (*cueClipboard);
            closeGapAt (from);
            const int placed = from < target ? target - 1 : target;
            keepCurrent ([from, target, placed] (int c) { return c == from ? placed : c == target ? -1 : c > from ? c - 1 : c; });
        }
        else
        {
            // The copy goes first, because the delete removes its source.
            copyCueOnConsole (from, number);
            deleteOnConsole ("cue", from);
        }
        cueCount = juce::jmax (0, cueCount - 1);
        if (from < target)
            selectedRow = target - 1;
        renumberSource = -1;
        if (! pcShow && currentRow == selectedRow)
            show.current->setValue (-1);
    }
    else if (pcShow)
    {
        // Taking the cue out moves a target behind it up by one: 350 with target 3 lands in row 2,
        // between 300 and 400. The count is lowered in between so that makeRoomAt sees the list
        // without the cue.
        closeGapAt (from);
        cueCount = juce::jmax (0, cueCount - 1);
        if (from < target)
            selectedRow = target - 1;
        renumberSource = -1;
        makeRoomAt (selectedRow);
        ++cueCount;
        cue (selectedRow).copyValuesFrom (*cueClipboard);
        const int placed = selectedRow;
        // Follows the row through the removal and then the insertion. For a move from row 1 to 2,
        // a current row 2 closes to 1 and stays there, while row 3 closes to 2 and returns to 3.
        keepCurrent ([from, placed] (int c) {
            if (c == from)
                return placed;
            const int closed = c > from ? c - 1 : c;
            return closed >= placed ? closed + 1 : closed;
        });
    }
    else
    {
        int source = from;
        if (copyCueOnConsole (source, number) && number < numberAt (source))
            ++source; // the console put the copy before it
        deleteOnConsole ("cue", source);
        if (from < target)
            selectedRow = target - 1;
        renumberSource = -1;
        if (currentRow >= 0 && currentRow >= selectedRow)
            show.current->setValue (currentRow + 1);
    }
    cursor.pos->setValue (selectedRow);
    refresh();
}

// Adds a cue with the number that choices holds for the chosen level. copy counts only on the
// console's show, where the cue before position is copied; on the PC show the contents are
// whatever the caller put in cueClipboard.
void CueControl::addCue (int position, bool copy)
{
    int level = cursor.numbidx->getValue();
    int number = choices[static_cast<size_t> (level)];
    // The new cue goes one or two levels deeper while its number is taken.
    if (anyFrom (position, number) && level < 2)
    {
        number = choices[static_cast<size_t> (++level)];
        if (anyFrom (position, number) && level < 2)
            number = choices[static_cast<size_t> (level = 2)];
    }
    cursor.numbidx->setValue (level);
    // After cue 500 the whole choice is 50100 and is refused here too. For an insertion on the PC
    // show, choices is refilled with the selected cue's own numbers.
    if (anyFrom (position, number) || number < 1 || number > kMaxCueNumber || ! rowInRange (position))
    {
        if (pcShow && showpage::ask ("You can't add a Cue here!", "Choose another position or insert here.", { "Insert", "Cancel" }) == 0)
        {
            offerCueNumbers (selectedRow);
            insertCue (selectedRow);
        }
        return;
    }
    cueClipboard->numb->setValue (number);
    selectedRow = position;
    if (! pcShow)
    {
        if (copy)
            copyCueOnConsole (position - 1, number);
        else
            addCueOnConsole (number);
        if (position == cueCount)
            cue (position).numb->setValue (number);
        ++cueCount;
    }
    else
    {
        // position is only the earliest row: cues below the new number stay and push it back.
        // Adding 1300 at position 1 to 1200, 1210 and 1400 moves 1400 from row 2 to 3, then 1210
        // raises selectedRow to 2.
        for (int j = cueCount - 1; j >= position; --j)
        {
            if (numberAt (j) > number)
                copyEntry (j, j + 1);
            else
                ++selectedRow;
        }
        ++cueCount;
        cue (selectedRow).copyValuesFrom (*cueClipboard);
        const int placed = selectedRow;
        keepCurrent ([placed] (int c) { return c >= placed ? c + 1 : c; });
    }
    cursor.pos->setValue (selectedRow);
    refresh();
    numberEditor.setSelectedItemIndex (level, juce::dontSendNotification);
    editNumber (selectedRow);
}

//==============================================================================
void CueControl::insertCue (int row)
{
    if (! pcShow || ! rowInRange (row) || cueCount >= kRows)
        return;
    blankCueClipboard();
    const int number = choices[static_cast<size_t> (cursor.numbidx->getValue())];
    cueClipboard->numb->setValue (number);
    int newRow = row;
    // A number that no cue from row on has is sorted in as in addCue. Otherwise the cues in its
    // way are renumbered, by the level of the number itself: 1230 shifts point cues, 1200 whole
    // cues.
    if (! anyFrom (row, number) && cueCount >= 1 && number >= 1)
    {
        for (int j = cueCount - 1; j >= row; --j)
        {
            if (numberAt (j) > number)
                copyEntry (j, j + 1);
            else
                ++newRow;
        }
        keepCurrent ([newRow] (int c) { return c >= newRow ? c + 1 : c; });
    }
    else
    {
        const int level = CueNumber::of (number).level();
        const bool go = level == 2 ? insertSubRun (row, number) : level == 1 ? insertPointRun (row, number) : insertWholeRun (row, number);
        // False means a refusal or a cancelled question, or that askIncrement has already added a
        // cue instead; no row may be written here then.
        if (! go)
            return;
    }
    // Where a run's last cue was overwritten, makeRunRoom took one off the count, and this
    // restores it.
    ++cueCount;
    selectedRow = newRow;
    cue (newRow).copyValuesFrom (*cueClipboard);
    cursor.pos->setValue (newRow);
    refresh();
}

namespace
{
// The current cue's new row when the run of m entries from r moved one on and, with lastGone, its
// last entry was overwritten while the entries behind it stayed.
int afterRunMoved (int c, int r, int m, bool lastGone)
{
    // With r 4, m 3 and the last one gone, rows 4 and 5 become 5 and 6, row 6 gives -1 and row 7
    // stays 7.
    if (! lastGone)
        return c >= r ? c + 1 : c;
    if (c == r + m - 1)
        return -1;
    return c >= r && c < r + m - 1 ? c + 1 : c;
}
} // namespace

// Returns true for "Increment" only. "Add Cue" is carried out here in full, behind the row instead
// of at it, and false then ends the caller's insertion.
bool CueControl::askIncrement (int row, const std::string& runText)
{
    const int answer = showpage::ask ("Increment Cue numbers or add sub cue?", runText, kIncrementChoices);
    if (answer == 1)
    {
        // "Add Cue": a new cue after it instead.
        offerAddNumbers (row);
        blankCueClipboard();
        addCue (row + 1, false);
    }
    return answer == 0;
}

// Returns how many entries of the run the caller has yet to move and renumber, from the back. Call
// it after the last question, as it already changes the current cue and the count or the rows
// behind.
int CueControl::makeRunRoom (int r, int m, bool lastGone)
{
    keepCurrent ([r, m, lastGone] (int c) { return afterRunMoved (c, r, m, lastGone); });
    if (lastGone)
    {
        // The run's last cue is overwritten; the cues behind it stay.
        --cueCount;
        return m - 1;
    }
    moveTailFrom (r + m);
    return m;
}

// The run is the cues numbered without a gap from number on, up to sub cue 9. For 1213 with 1213,
// 1214 and 1216 in the list, m is 2 and they become 1214 and 1215; 1216 keeps its number.
bool CueControl::insertSubRun (int r, int number)
{
    int m = 0;
    while (m < 10 && r + m < cueCount && numberAt (r + m) == number + m && number % 10 + m <= 9)
        ++m;
    m = juce::jmax (m, 1);
    const int last = number + m - 1;
    if (m > 1 && ! showpage::askOk ("Increment Cue numbers?", "From " + cueNumberText (number) + " to " + cueNumberText (last)))
        return false;
    // Sub cue 9 has no next number: 1219 + 1 would be the point cue 1220. Its cue therefore gives
    // way, after a question.
    const bool lastGone = last % 10 == 9;
    if (lastGone && showpage::ask ("Delete Cue? ", cueLabel (last, cue (r + m - 1).name->getString()), kDeleteChoices) != 0)
        return false;
    for (int k = makeRunRoom (r, m, lastGone); k >= 1; --k)
    {
        copyEntry (r + k - 1, r + k);
        cue (r + k).numb->setValue (number + k);
    }
    return true;
}

// The run is point cues with consecutive Y and the sub cues behind them. For 1220 with 1220, 1221,
// 1230 and 1250 it takes the first three, as 1250 is not the expected 1240, and they become 1230,
// 1231 and 1240.
bool CueControl::insertPointRun (int r, int number)
{
    const CueNumber start = CueNumber::of (number);
    int k = r;
    int expected = start.y;
    // No Y equals -1, so a sub cue ahead of the run's first point cue ends the search.
    int lastPoint = -1;
    while (k < cueCount)
    {
        const CueNumber n = CueNumber::of (numberAt (k));
        if (n.x != start.x)
            break;
        if (n.z == 0)
        {
            if (n.y != expected)
                break;
            lastPoint = n.y;
            expected = n.y + 1;
            ++k;
            // The run ends at point cue 9 itself; its sub cues have no higher point to move to and
            // are handled below.
            if (n.y == 9)
                break;
        }
        else
        {
            if (n.y != lastPoint)
                break;
            ++k;
        }
    }
    const int m = juce::jmax (1, k - r);
    if (m > 1)
    {
        const CueNumber end = CueNumber::of (numberAt (r + m - 1));
        char text[64];
        std::snprintf (text, sizeof (text), "#%d.%d.x ... #%d.%d.x", start.x, start.y, end.x, end.y);
        if (! askIncrement (r, text))
            return false;
    }
    const bool lastGone = lastPoint == 9;
    if (lastGone)
    {
        const int nine = r + m - 1;
        const std::string nineName = cue (nine).name->getString();
        auto isSubOfNine = [this, start] (int row) {
            const CueNumber n = CueNumber::of (numberAt (row));
            return row < cueCount && n.x == start.x && n.y == 9 && n.z != 0;
        };
        char text[80];
        if (isSubOfNine (nine + 1))
        {
            std::snprintf (text, sizeof (text), "#%d.9: %s and #%d.9.x", start.x, nineName.c_str(), start.x);
            if (showpage::ask ("Delete Cue and all Sub-Cues?", text, kDeleteChoices) != 0)
                return false;
            // Each deletion closes the gap, so the next sub cue arrives in the same row. deleteCue
            // adjusts the count and the current cue itself, so this has to be done before
            // makeRunRoom.
            for (int i = 0; i < 9 && isSubOfNine (nine + 1); ++i)
                deleteCue (nine + 1);
        }
        else
        {
            std::snprintf (text, sizeof (text), "#%d.9: %s", start.x, nineName.c_str());
            if (showpage::ask ("Delete Cue? ", text, kDeleteChoices) != 0)
                return false;
        }
    }
    for (int i = makeRunRoom (r, m, lastGone); i >= 1; --i)
    {
        if (numberAt (r + i - 1) < number)
            break;
        copyEntry (r + i - 1, r + i);
        cue (r + i).numb->stepValue (10);
    }
    return true;
}

// expected stays one above the last whole cue taken in, so point and sub cues below expected * 100
// belong to the run. For 1200 with 1200, 1210, 1300 and 1500, the first three become 1300, 1310
// and 1400.
bool CueControl::insertWholeRun (int r, int number)
{
    int k = r;
    int expected = number / 100;
    while (k < cueCount)
    {
        const int n = numberAt (k);
        if (n % 100 == 0)
        {
            if (n / 100 != expected)
                break;
            ++expected;
        }
        else if (n >= expected * 100)
            break;
        ++k;
    }
    const int m = juce::jmax (1, k - r);
    const int lastWhole = numberAt (r + m - 1) / 100;
    if (m > 1)
    {
        char text[64];
        std::snprintf (text, sizeof (text), "#%d.x.x ... #%d.x.x", number / 100, lastWhole);
        if (! askIncrement (r, text))
            return false;
    }
    // Cue 500 has no number above it.
    if (lastWhole >= kMaxCueNumber / 100)
    {
        // Refused before any row has changed; unlike sub or point cue 9, the last cue is not
        // offered for deletion.
        showpage::warn ("You can't insert a Cue here!", "Cue numbers end at 500.");
        return false;
    }
    for (int i = makeRunRoom (r, m, false); i >= 1; --i)
    {
        if (numberAt (r + i) < number && r + i != cueCount)
            break;
        copyEntry (r + i - 1, r + i);
        cue (r + i).numb->stepValue (100);
    }
    return true;
}
