# Warnings for the project's own targets (JUCE's sources keep their own flags).
function(z74_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()
