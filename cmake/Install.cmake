# The program finds its content at ../share/nextstop/content, wherever the prefix is.
install(TARGETS nextstop DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/content DESTINATION share/nextstop)
install(FILES content/desktop/nextstop.desktop DESTINATION share/applications)
install(FILES content/desktop/nextstop.svg DESTINATION share/icons/hicolor/scalable/apps)
