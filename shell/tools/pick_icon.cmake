# Copies the program's icon into the build, or draws a plain 32 x 32 RGBA stand-in while
# the media do not have it yet.
get_filename_component(dir "${TARGET}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
if(EXISTS "${SOURCE}")
  file(COPY_FILE "${SOURCE}" "${TARGET}" ONLY_IF_DIFFERENT)
elseif(NOT EXISTS "${TARGET}")
  execute_process(
    COMMAND /usr/bin/convert -size 32x32 xc:none -fill "#3d7be0" -draw "circle 16,16 16,2"
            -fill white -draw "circle 11,13 11,10" -draw "circle 21,13 21,10"
            "PNG32:${TARGET}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The stand-in icon could not be drawn.")
  endif()
endif()
