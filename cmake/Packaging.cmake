# Install layout and the .deb: bin/busline, share/busline/ (the shipped data, found relative to
# the executable), the desktop entry and an icon drawn by tools/icon at build time.
include(GNUInstallDirs)

busline_library(bl_icon DIR tools/icon EXCLUDE main.cpp DEPS bl_render)
add_executable(busline-icon ${CMAKE_SOURCE_DIR}/tools/icon/main.cpp)
target_link_libraries(busline-icon PRIVATE bl_icon)
set(BUSLINE_ICON ${CMAKE_BINARY_DIR}/packaging/busline.png)
add_custom_command(OUTPUT ${BUSLINE_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND busline-icon ${BUSLINE_ICON} 256
  DEPENDS busline-icon
  COMMENT "Drawing the desktop icon")
add_custom_target(busline_icon DEPENDS ${BUSLINE_ICON})
# Building the game builds its icon, so `--target busline` is enough before installing.
add_dependencies(busline busline_icon)

install(TARGETS busline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/busline)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/busline.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BUSLINE_ICON} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
# Installing (and cpack) needs only what it installs, not every benchmark of the tree.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME busline)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Busline developers <busline@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bus-driving game: route, parking, school and race levels")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The font and the GL driver are opened at run time, so no library scan can see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libgl1-mesa-dri")
find_program(BUSLINE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(BUSLINE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libsdl2-2.0-0, libbullet3.24, libsqlite3-0, "
    "libepoxy0, libstb0, libstdc++6, libc6")
endif()
include(CPack)
