#include "widgets/look/cachedpicture.h"

juce::Image cachedPicture (juce::int64 key, const std::function<juce::Image()>& draw)
{
    juce::Image picture = juce::ImageCache::getFromHashCode (key);
    if (! picture.isValid())
    {
        picture = draw();
        if (picture.isValid())
            juce::ImageCache::addImageToCache (picture, key);
    }
    return picture;
}

juce::Image cachedPicture (juce::int64 key, int width, int height, const std::function<void (juce::Graphics&)>& draw)
{
    return cachedPicture (key, [&] {
        juce::Image picture (juce::Image::ARGB, width, height, true);
        juce::Graphics g (picture);
        draw (g);
        return picture;
    });
}
