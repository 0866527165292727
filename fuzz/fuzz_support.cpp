/*
 * Returns the trees to their starting values between fuzz inputs and takes the place of the change
 * queue, the dialogs and the data folder. LoadSteps, AnsweringDialogs and DataFolder install
 * themselves globally in their constructors, and their destructors set null or an empty folder
 * instead of the previous one, so objects of one kind must not overlap. Loads posted during an
 * input run only when runAll is called, while that LoadSteps still exists.
 */
#include "fuzz/fuzz_support.h"

#include "model/console/clocal.h"
#include "model/console/croot.h"
#include "model/console/cshow.h"
#include "model/files/filestore.h"
#include "model/files/startup.h"
#include "model/files/textformat.h"
#include "model/show/undo.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace fuzzsupport
{
namespace
{
// Every leaf of a tree with the value it had when the snapshot was taken.
class LeafSnapshot
{
public:
    explicit LeafSnapshot (Cnode& root) { take (root); }

    // Gives every leaf that differs its value again, through its setter; true when any did.
    bool restore() const
    {
        // False means that a whole pass found each leaf at its recorded value. True promises less,
        // since a setter may have moved a leaf visited earlier in the same pass.
        bool any = false;
        for (size_t i = 0; i < leaves.size(); ++i)
        {
            Cparam& leaf = *leaves[i];
            if (leaf.getLaw().kind == NodeType::Text)
            {
                if (leaf.getString() != texts[i])
                {
                    leaf.setTextExactly (texts[i].data(), static_cast<int> (texts[i].size()));
                    any = true;
                }
            }
            else if (leaf.getValue() != values[i])
            {
                leaf.setValue (values[i]);
                any = true;
            }
        }
        return any;
    }

private:
    void take (Cnode& node)
    {
        for (Cnode* child = node.firstChildOrNull(); child != nullptr; child = child->nextSiblingOrNull())
        {
            if (! child->isLeaf())
            {
                take (*child);
                continue;
            }
            auto& leaf = static_cast<Cparam&> (*child);
            leaves.push_back (&leaf);
            values.push_back (leaf.getValue());
            // Leaves of other kinds get an empty string, so that one index fits all three vectors.
            texts.push_back (leaf.getLaw().kind == NodeType::Text ? leaf.getString() : std::string());
        }
    }

    // Pointers into the tree, not owned: the nodes must stay in place for as long as the snapshot
    // is used.
    std::vector<Cparam*> leaves;
    std::vector<int> values;
    std::vector<std::string> texts;
};
} // namespace

LoadSteps::LoadSteps() { setChangeSink (this); }

LoadSteps::~LoadSteps()
{
    // Jobs never run are still held here, so they are discarded and not just forgotten.
    for (void* job : jobs)
        discardLoadJob (job);
    setChangeSink (nullptr);
}

void LoadSteps::post (const Cmessage& record, bool)
{
    if (record.kind == 'X')
        jobs.push_back (record.pointer);
}

void LoadSteps::runAll()
{
    while (! jobs.empty())
    {
        std::vector<void*> batch;
        // A step may post its load's next step, which appends to jobs. Swapping the batch out
        // first keeps the loop's iterators valid, and several loads advance one step each per
        // round.
        batch.swap (jobs);
        for (void* job : batch)
            runLoadJobStep (job);
    }
}

void freshTrees()
{
    // The members read the trees as they are constructed, so a Built can be made only after
    // createTrees.
    struct Built
    {
        LeafSnapshot console { *consoleRoot };
        LeafSnapshot local { *localTree() };
    };
    static Built* built = nullptr;
    // Covers building and restoring alike, so that the setters' changes do not reach a sink
    // installed by the caller.
    ScopedThreadChangeSink silent (nullptr);
    if (built == nullptr)
    {
        createTrees();
        buildClipboards();
        built = new Built();
    }
    else
    {
        // A restored leaf whose change moves another one is followed by a further pass.
        for (int pass = 0; built->console.restore() || built->local.restore(); ++pass)
            if (pass == 3)
            {
                // The local tree is tried only once the console pass changes nothing, so the loop
                // ends when both are unchanged in a row. Three passes may change something; a
                // fourth that still does arrives here with pass at 3.
                std::fputs ("freshTrees: the leaves do not settle\n", stderr);
                std::abort();
            }
    }
    resetUndoSnapshot();
}

//==============================================================================
DataFolder::DataFolder()
{
    const juce::File shm ("/dev/shm");
    const juce::File base = shm.isDirectory() ? shm : juce::File::getSpecialLocation (juce::File::tempDirectory);
    // The name must be unused, because the destructor deletes the folder with everything in it.
    do
        folder = base.getChildFile ("z74-fuzz-" + juce::String (static_cast<int> (::getpid())) + "-"
                                    + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
    while (folder.exists());
    folder.createDirectory();
    setApplicationDataFolder (folder);
}

DataFolder::~DataFolder()
{
    setApplicationDataFolder ({});
    folder.deleteRecursively();
}

void DataFolder::clear() const
{
    // The search lists direct children only; deleteRecursively takes what lies below them, and the
    // folder itself stays.
    for (const juce::File& child : folder.findChildFiles (juce::File::findFilesAndDirectories, false))
        child.deleteRecursively();
}

juce::File DataFolder::write (const std::string& relative, std::string_view bytes) const
{
    const juce::File file = folder.getChildFile (relative);
    // Needed for names such as "chosen/0.chn", whose subfolder is gone after each clear.
    file.getParentDirectory().createDirectory();
    file.replaceWithData (bytes.data(), bytes.size());
    return file;
}

//==============================================================================
AnsweringDialogs::AnsweringDialogs() { setDialogs (this); }

AnsweringDialogs::~AnsweringDialogs() { setDialogs (nullptr); }

void AnsweringDialogs::answer (int button, std::vector<std::string> chosen)
{
    buttonAnswer = button;
    paths = std::move (chosen);
    next = 0;
}

int AnsweringDialogs::ask (Icon, const std::string&, const std::string&, const std::vector<std::string>& buttons)
{
    // With two buttons, an answer of 2 gives -1, as does the initial -1.
    return buttonAnswer < static_cast<int> (buttons.size()) ? buttonAnswer : -1;
}

std::vector<std::string> AnsweringDialogs::chooseFilesToOpen (const std::string&, const std::string&, const std::string&)
{
    std::vector<std::string> rest (paths.begin() + static_cast<std::ptrdiff_t> (next), paths.end());
    // Marks all paths as used, so a later chooser gets nothing until answer is called again.
    next = paths.size();
    return rest;
}

std::string AnsweringDialogs::take() { return next < paths.size() ? paths[next++] : std::string(); }

//==============================================================================
std::vector<std::string_view> splitInput (std::string_view input, char separator, size_t limit)
{
    // The parts are views into the caller's bytes, which must outlive them. There is at least one
    // part, empty for empty input.
    std::vector<std::string_view> parts;
    // Leaves room for the remainder: "a,b,c" cut at commas with limit 2 gives "a" and "b,c". A
    // limit of 0 or 1 gives the input whole.
    while (parts.size() + 1 < limit)
    {
        const size_t at = input.find (separator);
        if (at == std::string_view::npos)
            break;
        parts.push_back (input.substr (0, at));
        input.remove_prefix (at + 1);
    }
    parts.push_back (input);
    return parts;
}
} // namespace fuzzsupport
