# Installing Quelmar and Tessaron like desktop programs, and their Debian
# package (scripts/package).
#
#   <prefix>/lib/quelmar/   the program folder: both programs, the bundled data
#                           set and the installation's settings file
#   <prefix>/bin/           the commands quelmar and tessaron, links to the programs
#   <prefix>/share/         menu entries, icons, the AppStream description, the
#                           ".cal" file type, the licence
#
# The programs find their data beside themselves (the link is followed), so
# the tree works under any prefix.

set(QUELMAR_PROGRAM_FOLDER lib/quelmar)
# Installing and packaging take the programs as built and build nothing
# themselves (not the tests either): build Quelmar and Tessaron first, as
# scripts/package does.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(QUELMAR_HOMEPAGE "https://quelmar.fr/" CACHE STRING
    "Web site named by the AppStream description; its captures/ holds the screenshots")

install(TARGETS Quelmar Tessaron RUNTIME DESTINATION ${QUELMAR_PROGRAM_FOLDER})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${QUELMAR_PROGRAM_FOLDER}
        PATTERN CMakeLists.txt EXCLUDE PATTERN .keep EXCLUDE)
# The settings files of the installation that the build writes into its
# program folder go with the programs: Installation.ini (the name is
# InstallationSettingsFileName in common/DataKeys.h) when it is there, and any
# other that a CMakeLists.txt names with
#   set_property(GLOBAL APPEND PROPERTY QUELMAR_INSTALLATION_SETTINGS <file>)
# Their values come from CMake options, which scripts/package passes on.
install(FILES ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Installation.ini DESTINATION ${QUELMAR_PROGRAM_FOLDER} OPTIONAL)
get_property(installation_settings GLOBAL PROPERTY QUELMAR_INSTALLATION_SETTINGS)
list(REMOVE_ITEM installation_settings ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Installation.ini)
if(installation_settings)
  install(FILES ${installation_settings} DESTINATION ${QUELMAR_PROGRAM_FOLDER})
endif()

# The English catalogues the build made from translations/.
get_property(translation_files GLOBAL PROPERTY QUELMAR_TRANSLATION_FILES)
install(FILES ${translation_files} DESTINATION ${QUELMAR_PROGRAM_FOLDER}/translations)

set(links ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${links})
foreach(program Quelmar Tessaron)
  string(TOLOWER ${program} command)
  file(CREATE_LINK ../${QUELMAR_PROGRAM_FOLDER}/${program} ${links}/${command} SYMBOLIC)
  install(FILES ${links}/${command} DESTINATION bin)
endforeach()

set(linux ${CMAKE_SOURCE_DIR}/packaging/linux)
install(FILES ${linux}/fr.quelmar.Quelmar.desktop ${linux}/fr.quelmar.Tessaron.desktop DESTINATION share/applications)
configure_file(${linux}/fr.quelmar.Quelmar.metainfo.xml.in ${CMAKE_BINARY_DIR}/fr.quelmar.Quelmar.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/fr.quelmar.Quelmar.metainfo.xml DESTINATION share/metainfo)
install(FILES ${linux}/fr.quelmar.Quelmar.mime.xml DESTINATION share/mime/packages RENAME fr.quelmar.Quelmar.xml)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/icons/hicolor DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION share/doc/quelmar)

# The Debian package: quelmar_<version>_<architecture>.deb. The libraries it
# needs are found by dpkg-shlibdeps from the programs themselves; only what
# the programs load at run time without linking it is named here: the
# toolkit's TIFF reader and French texts, ImageMagick's WMF coder, the OpenGL
# drivers, the fonts the windows are drawn with and the opener of help pages.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelmar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Les auteurs de Quelmar")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "histoire de la Terre sur une spirale du temps, et son éditeur de données")
set(CPACK_PACKAGE_DESCRIPTION "Quelmar montre n'importe quelle date de l'histoire de la Terre, de -4569 à
+30 millions d'années : trois boutons rotatifs, des afficheurs à sept
segments, la date ramenée à une année, la période géologique avec sa
couleur, ses images et ses pages, et une spirale du temps en 3D qui porte
les événements.

Tessaron modifie dans une grille les fichiers de données que lit Quelmar.")
set(QUELMAR_MAINTAINER "Les auteurs de Quelmar <contact@quelmar.fr>" CACHE STRING
    "Maintainer named by the Debian package")
set(CPACK_PACKAGE_CONTACT ${QUELMAR_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUELMAR_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-image-formats-plugins, qt6-translations-l10n, libmagickcore-6.q16-6-extra, libgl1-mesa-dri, fonts-liberation, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
