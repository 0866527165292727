# JUCE modules compile once, into static base libraries that everything else links.
# juce_core_base holds the modules the headless libraries need (core, events);
# GUI targets will add a second base that compiles only the GUI modules on top of it.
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
