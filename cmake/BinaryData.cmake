# z74_add_binary_data(target NAMESPACE ns HEADER_NAME header.h SOURCES files...)
# A static library of the files' bytes, made by juceaide as juce_add_binary_data makes it. That
# function writes its list of files at every configure, so every configure made the data again
# and relinked every program that uses it; here the list is written only when it changes, and the
# data is made again when the list or one of its files changes.
function(z74_add_binary_data target)
  cmake_parse_arguments(ARG "" "NAMESPACE;HEADER_NAME" "SOURCES" ${ARGN})
  set(code ${CMAKE_CURRENT_BINARY_DIR}/${target}_code)
  set(list_file ${code}/input_file_list)
  list(JOIN ARG_SOURCES "\n" lines)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${lines}\n" @ONLY)
  set(outputs ${code}/${ARG_HEADER_NAME})
  list(LENGTH ARG_SOURCES count)
  foreach(index RANGE 1 ${count})
    list(APPEND outputs ${code}/BinaryData${index}.cpp)
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND juce::juceaide binarydata ${ARG_NAMESPACE} ${ARG_HEADER_NAME} ${code} ${list_file}
    DEPENDS ${list_file} ${ARG_SOURCES}
    VERBATIM)
  add_library(${target} STATIC ${outputs})
  target_include_directories(${target} INTERFACE ${code})
  target_compile_features(${target} PRIVATE cxx_std_17)
endfunction()
