# The programs look for the content beside themselves, and then where it is installed.
set(installed_data "${CMAKE_INSTALL_DATADIR}/tuftwick")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/content" "${PROJECT_BINARY_DIR}/content" SYMBOLIC)
file(RELATIVE_PATH installed_content "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/tuftwick/content")
set_source_files_properties(src/engine/platform/Folders.cpp PROPERTIES
                            COMPILE_DEFINITIONS INSTALLED_CONTENT="${installed_content}" SKIP_PRECOMPILE_HEADERS ON)
set_source_files_properties(src/engine/platform/Application.cpp PROPERTIES
                            COMPILE_DEFINITIONS PROJECT_VERSION="${PROJECT_VERSION}" SKIP_PRECOMPILE_HEADERS ON)

install(TARGETS tuftwick)
install(DIRECTORY content DESTINATION "${installed_data}")
install(FILES packaging/tuftwick.desktop DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES content/Engine/icon.svg DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME tuftwick.svg)
