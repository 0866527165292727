/*
 * Builds eight DCA strips, lays them out in a row and passes change records on to them. Records
 * reach handleMessage() through the registration made at the end of the constructor, when the
 * strips exist, so the handler uses them without null checks.
 */
#include "mixer/sections/dcasection.h"

#include "mixer/strips/stripnodes.h"

DcaSection::DcaSection (MixerOwner& ownerComponent) : owner (ownerComponent)
{
    setName ("DCA Section");
    for (int i = 0; i < kStrips; ++i)
    {
        auto& strip = strips[static_cast<size_t> (i)];
        strip = std::make_unique<ChannelStrip> (owner, strips::kFirstDca + i);
        strip->setChannel (strips::kFirstDca + i);
        addAndMakeVisible (*strip);
    }
    setSize (kWidth, kHeight);
    registration = recordReceivers().add (RecordReceivers::dcaSection, [this] (const Cmessage& record) { handleMessage (record); });
}

// Ends the delivery of records before the strips are destroyed.
DcaSection::~DcaSection() { registration.reset(); }

bool DcaSection::handleMessage (const Cmessage& record)
{
    if (strips::isMeterSet (record))
    {
        // Set 5 holds the DCA levels in values 16-23, one per strip; other meter sets are ignored.
        if (record.index == 5)
            for (int i = 0; i < kStrips; ++i)
                strips[static_cast<size_t> (i)]->getFader().setMeterLevel (strips::meterFloat (record, 16 + i), 0);
        return false;
    }
    if (record.kind != 'N')
        return false;
    switch (record.type)
    {
        case NodeType::StripConfig:
            // A name or colour: every strip is bound again.
            for (int i = 0; i < kStrips; ++i)
                strips[static_cast<size_t> (i)]->setChannel (strips::kFirstDca + i);
            break;
        case NodeType::SoloSwitches:
        case NodeType::Dca:
        case NodeType::EditorPrefs:
        case NodeType::ConsolePrefs:
            for (auto& strip : strips)
                strip->handleMessage (record);
            break;
        default: break;
    }
    return false;
}

void DcaSection::resized()
{
    // Holds the section at its fixed size. JUCE calls resized() again only when the size really
    // changes, so this does not recurse endlessly.
    setSize (kWidth, kHeight);
    for (int i = 0; i < kStrips; ++i)
        strips[static_cast<size_t> (i)]->setBounds (2 + 47 * i, 2, 47, ChannelStrip::kHeight);
}

void DcaSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xffbdbbba));
    g.setColour (juce::Colour (0xff000000));
    g.fillRect (getLocalBounds().reduced (2));
}
