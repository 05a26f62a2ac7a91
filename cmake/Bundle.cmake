# The build tree holds the application bundle, so every path the program
# resolves relative to its own folder or to Contents/ holds unchanged.
set(CAPDECK_BUNDLE_DIR ${CMAKE_BINARY_DIR}/Contents)
set(CAPDECK_BUNDLE_MACOS ${CAPDECK_BUNDLE_DIR}/MacOS)
set(CAPDECK_BUNDLE_FRAMEWORKS ${CAPDECK_BUNDLE_DIR}/Frameworks)
set(CAPDECK_BUNDLE_RESOURCES ${CAPDECK_BUNDLE_DIR}/resources)
set(CAPDECK_BUNDLE_TRANSLATIONS ${CAPDECK_BUNDLE_DIR}/translations)
file(MAKE_DIRECTORY ${CAPDECK_BUNDLE_MACOS} ${CAPDECK_BUNDLE_FRAMEWORKS}
     ${CAPDECK_BUNDLE_RESOURCES} ${CAPDECK_BUNDLE_TRANSLATIONS})

# ffmpeg and ffprobe sit beside the executable as links to the system programs.
foreach(_tool ffmpeg ffprobe)
  find_program(CAPDECK_${_tool}_PROGRAM ${_tool} REQUIRED)
  file(CREATE_LINK ${CAPDECK_${_tool}_PROGRAM} ${CAPDECK_BUNDLE_MACOS}/${_tool} SYMBOLIC)
endforeach()
