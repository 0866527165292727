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

# A base that compiles only the given modules and takes core and events from juce_core_base, so
# that an executable linking several bases gets every module exactly once. Linking a module's
# juce:: interface target would drag the core and events sources in again, so each module's own
# source file and usage requirements are taken over one by one.
function(z74_juce_module_base target)
  add_library(${target} STATIC)
  foreach(module IN LISTS ARGN)
    get_target_property(module_sources juce::${module} INTERFACE_SOURCES)
    get_target_property(module_includes juce::${module} INTERFACE_INCLUDE_DIRECTORIES)
    get_target_property(module_definitions juce::${module} INTERFACE_COMPILE_DEFINITIONS)
    target_sources(${target} PRIVATE ${module_sources})
    target_include_directories(${target} SYSTEM PUBLIC ${module_includes})
    target_compile_definitions(${target} PUBLIC ${module_definitions})
  endforeach()
  target_link_libraries(${target} PUBLIC juce_core_base)
endfunction()

# juce_gui_base: the GUI modules, for the widgets and everything above them.
z74_juce_module_base(juce_gui_base juce_data_structures juce_graphics juce_gui_basics juce_gui_extra)
target_link_libraries(juce_gui_base
  PUBLIC juce::pkgconfig_juce_graphics_LINUX_DEPS   # freetype
         juce::pkgconfig_JUCE_IMG_LINUX_DEPS)       # Debian builds JUCE against the system libpng/libjpeg

# juce_audio_base: the audio basics and devices modules, for the MIDI ports of the control
# surface; headless, so the MIDI bridge stays free of GUI code. JACK is off by default; the MIDI
# devices come through ALSA's sequencer.
z74_juce_module_base(juce_audio_base juce_audio_basics juce_audio_devices)
target_link_libraries(juce_audio_base PUBLIC juce::pkgconfig_juce_audio_devices_LINUX_DEPS)   # libasound
