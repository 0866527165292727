// The program's embedded data: default configurations, EQ defaults and factory presets.

#include "model/console/croot.h"
#include "model/console/fxtable.h"
#include "model/files/textformat.h"
#include "resources/resources.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The data is copied by its stored size, not up to a terminator. An id without data gives an empty
// string, which the tests use to check that a range of ids ends where its count says.
std::string text (int id)
{
    const ResourceData data = resourceById (id);
    return data.data != nullptr ? std::string (data.data, static_cast<size_t> (data.size)) : std::string();
}

TEST (EmbeddedData, DefaultConfigurationsLoadWholeIntoTheConsoleTree)
{
    for (int model = 0; model < Resource::DefaultConfigurationCount; ++model)
    {
        const std::string config = text (Resource::DefaultConfiguration + model);
        ASSERT_FALSE (config.empty()) << model;
        EXPECT_EQ (config[0], '#');
        // The second line must be exactly "/-prefs": the 8 characters compared include its
        // newline.
        EXPECT_EQ (config.substr (config.find ('\n') + 1, 8), "/-prefs\n");
        // A new tree for each configuration, so that none is loaded over the values of the one
        // before.
        auto root = buildConsoleTree();
        EXPECT_TRUE (loadText (*root, config.data(), static_cast<int> (config.size()))) << model;
    }
    // The id just past the last configuration must hold nothing, so a configuration added without
    // raising the count fails here.
    EXPECT_TRUE (text (Resource::DefaultConfiguration + Resource::DefaultConfigurationCount).empty());
}

TEST (EmbeddedData, EqDefaultTexts)
{
    EXPECT_EQ (text (Resource::EqDefault4Band),
               "# console eq 4 band init file \neq/1 PEQ 125 0 2\neq/2 PEQ 500 0 2\neq/3 PEQ 2000 0 2\neq/4 HShv 10k 0 2\n");
    EXPECT_EQ (text (Resource::EqDefault6Band), "# console eq 4 band init file \neq/1 LShv 80 0 2\neq/2 PEQ 160 0 2\neq/3 PEQ 500 0 2\n"
                                                "eq/4 PEQ 2000 0 2\neq/5 PEQ 5000 0 2\neq/6 HShv 10k 0 2\n");
}

TEST (EmbeddedData, FactoryPresetsCarryTheirLibraryEntry)
{
    auto root = buildConsoleTree();
    const struct
    {
        // The kind is both the number a preset's library entry carries and the choice of checks
        // below: 0 channel, 1 effects, 2 routing.
        int kind, base, count;
    } kinds[] = { { 0, Resource::FactoryChannelPresets, Resource::FactoryChannelPresetCount },
                  { 1, Resource::FactoryEffectsPresets, Resource::FactoryEffectsPresetCount },
                  { 2, Resource::FactoryRoutingPresets, Resource::FactoryRoutingPresetCount } };
    for (const auto& kind : kinds)
    {
        for (int i = 0; i < kind.count; ++i)
        {
            const std::string preset = text (kind.base + i);
            SCOPED_TRACE (std::to_string (kind.base + i));
            ASSERT_GT (preset.size(), 5u);
            EXPECT_LE (preset.size(), 2048u);
            ASSERT_EQ (preset.substr (0, 5), "#2.0#");

            Clibpreset entry (i + 1, "", kind.kind);
            entry.buildPaths();
            // The header is the rest of the first line after the 5 characters "#2.0#". Its values
            // are applied to the entry, which must then agree with the preset's place in its
            // range, counted from 1, and with its kind.
            const std::string header = preset.substr (5, preset.find ('\n') - 5);
            EXPECT_TRUE (applyValues (entry, header.c_str()));
            EXPECT_EQ (entry.pos->getValue(), i + 1);
            EXPECT_EQ (entry.type->getValue(), kind.kind);
            EXPECT_EQ (entry.hasdata->getValue(), 1);
            EXPECT_FALSE (entry.name->getString().empty());

            const std::string body = preset.substr (preset.find ('\n') + 1);
            if (kind.kind == 1)
            {
                // The flags are the global type index of the "type" line.
                const std::string keyword = body.substr (5, body.find ('\n') - 5);
                ASSERT_GE (entry.flags->getValue(), 0);
                EXPECT_EQ (keyword, fxTypeKeyword (entry.flags->getValue()));
                // The lines of an effects preset are relative to an effects unit, so they load
                // into one and not into the root.
                EXPECT_TRUE (loadText (*root->fxUnits[0], body.data(), static_cast<int> (body.size())));
            }
            if (kind.kind == 2)
            {
                EXPECT_TRUE (loadText (*root, body.data(), static_cast<int> (body.size())));
            }
            if (kind.kind == 0)
            {
                // The lines are relative to a strip of some kind, the head-amp line absolute.
                std::string stripLines, headampLines;
                // Sorts the lines, each with its newline, into two texts. The walk ends when start
                // reaches the body's size, so the last line must end in a newline: a failed find
                // gives npos, and npos + 1 is 0, the first line again.
                for (size_t start = 0; start < body.size(); start = body.find ('\n', start) + 1)
                    (body.compare (start, 9, "/headamp/") == 0 ? headampLines : stripLines) += body.substr (start, body.find ('\n', start) + 1 - start);
                bool fits = false;
                // One strip that takes all the lines is enough. Once one has, the || skips the
                // load for the others.
                for (int strip : { 0, 32, 48, 64, 70 })
                    fits = fits || loadText (*root->strips[static_cast<size_t> (strip)], stripLines.data(), static_cast<int> (stripLines.size()));
                EXPECT_TRUE (fits);
                EXPECT_TRUE (loadText (*root, headampLines.data(), static_cast<int> (headampLines.size())));
                // The mask 0xC0C0 covers bits 6, 7, 14 and 15, those outside the two groups.
                EXPECT_EQ (entry.flags->getValue() & 0xC0C0, 0); // section bits 8-13, switch bits 0-5
            }
        }
        EXPECT_TRUE (text (kind.base + kind.count).empty());
    }
}
} // namespace
