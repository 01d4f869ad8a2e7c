# "cmake --install" puts the game below a prefix, where it finds its assets as ../share/sylva.

set(baked ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)
install(TARGETS sylva DESTINATION bin)
install(DIRECTORY ${baked}/ DESTINATION share/sylva)
install(FILES ${baked}/Textures/title/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME sylva.png)
install(FILES ${PROJECT_SOURCE_DIR}/assets/sylva.desktop DESTINATION share/applications)
