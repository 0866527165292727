#pragma once
// The editor's keyboard commands without the editor: a command target that lists and describes
// the main content component's commands and the application's quit command, as the main window
// registers them, for tests and the fuzzing of the key map file.

#include "app/maincontent.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>

class EditorCommands : public juce::ApplicationCommandTarget
{
public:
    // Registers the commands with manager and resets its key mappings to their default keys.
    explicit EditorCommands (juce::ApplicationCommandManager& commandManager) : manager (commandManager)
    {
        manager.registerAllCommandsForTarget (this);
        manager.getKeyMappings()->resetToDefaultMappings();
    }

    // Every command's keys in the manager's key mappings, in a text that depends neither on their
    // order nor on a key listed twice for a command (the framework adds a key once more to a
    // command when another command earlier in its list also has it).
    std::string allKeys()
    {
        juce::Array<juce::CommandID> ids;
        getAllCommands (ids);
        std::string text;
        for (const juce::CommandID id : ids)
        {
            juce::StringArray keys;
            for (const juce::KeyPress& key : manager.getKeyMappings()->getKeyPressesAssignedToCommand (id))
                keys.add (key.getTextDescription());
            keys.removeDuplicates (false);
            keys.sort (false);
            text += juce::String::toHexString (id).toStdString() + ": " + keys.joinIntoString (", ").toStdString() + "\n";
        }
        return text;
    }

    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands (juce::Array<juce::CommandID>& ids) override
    {
        MainContentComponent::listCommands (ids);
        ids.add (juce::StandardApplicationCommandIDs::quit);
    }
    void getCommandInfo (juce::CommandID id, juce::ApplicationCommandInfo& info) override
    {
        if (id != juce::StandardApplicationCommandIDs::quit)
        {
            MainContentComponent::describeCommand (id, info);
            return;
        }
        // As the framework's application describes it.
        info.setInfo ("Quit", "Quits the application", "Application", 0);
        info.defaultKeypresses.add (juce::KeyPress ('q', juce::ModifierKeys::commandModifier, 0));
    }
    bool perform (const InvocationInfo&) override { return false; }

private:
    juce::ApplicationCommandManager& manager;
};
