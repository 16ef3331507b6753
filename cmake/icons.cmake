# The game's icon in the PNG sizes desktops look for, drawn from
# assets/pictures/icon.svg by a small build-time program with Qt's own SVG
# renderer. They are installed into the hicolor theme beside the SVG and
# built into the Qt front end, whose windows take their icon from them.
set(FUMAC_ICON_SIZES 16 22 24 32 48 64 128 256)
set(FUMAC_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_executable(fumac-render-icons ${CMAKE_SOURCE_DIR}/tools/render-icons.cpp)
target_link_libraries(fumac-render-icons PRIVATE Qt6::Gui Qt6::Svg)
set(FUMAC_ICON_FILES)
foreach(size ${FUMAC_ICON_SIZES})
  list(APPEND FUMAC_ICON_FILES ${FUMAC_ICON_DIR}/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${FUMAC_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${FUMAC_ICON_DIR}
  # A program that only runs at build time: its leaks at exit are of no interest.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:fumac-render-icons> ${CMAKE_SOURCE_DIR}/assets/pictures/icon.svg ${FUMAC_ICON_DIR} icon
          ${FUMAC_ICON_SIZES}
  DEPENDS fumac-render-icons ${CMAKE_SOURCE_DIR}/assets/pictures/icon.svg
  COMMENT "Drawing the icon in ${FUMAC_ICON_SIZES} pixels"
  VERBATIM)
# In the front end as :/icons/icon-SIZE.png (platform/qt/qt_picture.h).
qt_add_resources(fumac_qt fumac_icons PREFIX /icons BASE ${FUMAC_ICON_DIR} FILES ${FUMAC_ICON_FILES})
