# `cmake --install`: the binary, its content, a desktop entry and an icon where a Linux desktop
# looks for them. The icon is painted at build time by the game's own art code.
add_executable(inkblade_icon ${CMAKE_SOURCE_DIR}/tools/export_icon.cpp)
target_link_libraries(inkblade_icon PRIVATE art engine_platform)
set(_icon ${CMAKE_BINARY_DIR}/inkblade.png)
add_custom_command(OUTPUT ${_icon} COMMAND inkblade_icon ${_icon} DEPENDS inkblade_icon
                   COMMENT "Painting the desktop icon")
add_custom_target(inkblade_desktop_icon ALL DEPENDS ${_icon})

install(TARGETS inkblade RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/inkblade/content)
install(FILES ${CMAKE_SOURCE_DIR}/cmake/inkblade.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps)
