# JUCE modules compile once, into static base libraries that everything else links.
# juce_core_base holds the modules the headless libraries need (core, events); juce_gui_base
# compiles only the GUI modules on top of it, and juce_audio_base only the MIDI device modules.
find_package(JUCE CONFIG REQUIRED)

set(Z74_JUCE_DEFINITIONS
  JUCE_WEB_BROWSER=0 JUCE_USE_CURL=0 JUCE_DISPLAY_SPLASH_SCREEN=0
  JUCE_MODAL_LOOPS_PERMITTED=1 JUCE_STANDALONE_APPLICATION=1
  JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1)

add_library(juce_core_base STATIC)
target_link_libraries(juce_core_base
  PRIVATE juce::juce_core juce::juce_events
  PUBLIC juce::juce_recommended_config_flags)
target_compile_definitions(juce_core_base PUBLIC ${Z74_JUCE_DEFINITIONS})
target_compile_definitions(juce_core_base INTERFACE $<TARGET_PROPERTY:juce_core_base,COMPILE_DEFINITIONS>)
target_include_directories(juce_core_base SYSTEM INTERFACE $<TARGET_PROPERTY:juce_core_base,INCLUDE_DIRECTORIES>)
find_package(Threads REQUIRED)
target_link_libraries(juce_core_base PUBLIC Threads::Threads ${CMAKE_DL_LIBS})

# juce_gui_base compiles only the GUI modules and takes core and events from juce_core_base, so
# an executable that links the model and the widgets gets every module exactly once. Linking
# the juce::juce_gui_basics interface target would drag the core and events sources in again,
# so each module's own source file and usage requirements are taken over one by one.
set(Z74_JUCE_GUI_MODULES juce_data_structures juce_graphics juce_gui_basics juce_gui_extra)
add_library(juce_gui_base STATIC)
foreach(module IN LISTS Z74_JUCE_GUI_MODULES)
  get_target_property(module_sources juce::${module} INTERFACE_SOURCES)
  get_target_property(module_includes juce::${module} INTERFACE_INCLUDE_DIRECTORIES)
  get_target_property(module_definitions juce::${module} INTERFACE_COMPILE_DEFINITIONS)
  target_sources(juce_gui_base PRIVATE ${module_sources})
  target_include_directories(juce_gui_base SYSTEM PUBLIC ${module_includes})
  target_compile_definitions(juce_gui_base PUBLIC ${module_definitions})
endforeach()
target_link_libraries(juce_gui_base
  PUBLIC juce_core_base
         juce::pkgconfig_juce_graphics_LINUX_DEPS   # freetype
         juce::pkgconfig_JUCE_IMG_LINUX_DEPS)       # Debian builds JUCE against the system libpng/libjpeg

# juce_audio_base compiles only the audio basics and devices modules (the MIDI ports of the
# control surface), taking core and events from juce_core_base the same way: headless, so the
# MIDI bridge stays free of GUI code, and each module still compiles once per executable.
set(Z74_JUCE_AUDIO_MODULES juce_audio_basics juce_audio_devices)
add_library(juce_audio_base STATIC)
foreach(module IN LISTS Z74_JUCE_AUDIO_MODULES)
  get_target_property(module_sources juce::${module} INTERFACE_SOURCES)
  get_target_property(module_includes juce::${module} INTERFACE_INCLUDE_DIRECTORIES)
  get_target_property(module_definitions juce::${module} INTERFACE_COMPILE_DEFINITIONS)
  target_sources(juce_audio_base PRIVATE ${module_sources})
  target_include_directories(juce_audio_base SYSTEM PUBLIC ${module_includes})
  target_compile_definitions(juce_audio_base PUBLIC ${module_definitions})
endforeach()
# JACK is off by default; the MIDI devices come through ALSA's sequencer.
target_link_libraries(juce_audio_base
  PUBLIC juce_core_base
         juce::pkgconfig_juce_audio_devices_LINUX_DEPS)   # libasound
