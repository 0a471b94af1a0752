# `cmake --install build [--prefix P]`: the programs in P/bin, the level files and the
# interface font in P/share/tessera, where the programs look for them (InstallLayout).
include(GNUInstallDirs)
foreach(program IN ITEMS tessera tessera-sim tessera-cloud tessera-cloud-load)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/levels/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tessera/levels)
find_file(TESSERA_FONT_FILE DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
if(TESSERA_FONT_FILE)
  install(FILES ${TESSERA_FONT_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/tessera/fonts)
endif()
