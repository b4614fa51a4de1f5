# Desktop integration and the Debian package. The program itself is installed
# by src/CMakeLists.txt; here come the files around it: the desktop entry,
# the icon, the AppStream data, the file types, the manual pages and the
# examples, the copyright and changelog, and the package made from all of it
# with `cpack -G DEB`.

include(GNUInstallDirs)

set(LORQA_APP_ID example.lorqa.Lorqa)
set(dist ${PROJECT_SOURCE_DIR}/dist)
set(generated ${CMAKE_BINARY_DIR}/generated)
set(LORQA_MAINTAINER "Lorqa <pomoc@lorqa.example>")

configure_file(${dist}/${LORQA_APP_ID}.metainfo.xml.in ${generated}/${LORQA_APP_ID}.metainfo.xml @ONLY)
configure_file(${dist}/lorqa.1.in ${generated}/lorqa.1 @ONLY)
configure_file(${dist}/lorqa-cli.1.in ${generated}/lorqa-cli.1 @ONLY)
# The changelog's one entry carries the version and the time of the last
# commit, so that the same sources make the same package; SOURCE_DATE_EPOCH,
# when set, wins, and without git it is the time of the build.
find_package(Git QUIET)
if(GIT_FOUND AND NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(commit_time MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
    string(TIMESTAMP LORQA_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
    unset(ENV{SOURCE_DATE_EPOCH})
  endif()
endif()
if(NOT LORQA_CHANGELOG_DATE)
  string(TIMESTAMP LORQA_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()
configure_file(${dist}/changelog.in ${generated}/changelog @ONLY)

# Manual pages and the changelog are installed gzipped, as Debian wants them:
# -9 for the smallest file, -n so that the same text gives the same bytes.
find_program(LORQA_GZIP gzip REQUIRED)
set(gzipped)
foreach(name lorqa.1 lorqa-cli.1 changelog)
  add_custom_command(OUTPUT ${generated}/${name}.gz
    COMMAND ${LORQA_GZIP} -9 -n -k -f ${generated}/${name}
    DEPENDS ${generated}/${name}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND gzipped ${generated}/${name}.gz)
endforeach()
add_custom_target(lorqa_gzipped_docs ALL DEPENDS ${gzipped})

# The icon's pixel sizes, rendered from the one drawing at build time.
set(LORQA_ICON_SIZES 16 22 24 32 48 64 128 256)
find_program(LORQA_RSVG_CONVERT rsvg-convert)
if(NOT LORQA_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (package librsvg2-bin) is needed to render the icon; "
                      "scripts/install-deps.sh installs it.")
endif()
set(icon_pngs)
foreach(size IN LISTS LORQA_ICON_SIZES)
  set(png ${generated}/icons/${size}x${size}/lorqa.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/${size}x${size}
    COMMAND ${LORQA_RSVG_CONVERT} --width=${size} --height=${size} --format=png
            --output=${png} ${dist}/lorqa.svg
    DEPENDS ${dist}/lorqa.svg
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(lorqa_icons ALL DEPENDS ${icon_pngs})

install(FILES ${dist}/lorqa.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${dist}/${LORQA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated}/${LORQA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dist}/lorqa-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME lorqa.xml)
install(FILES ${generated}/lorqa.1.gz ${generated}/lorqa-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The examples also mark the program as installed: beside an installed
# executable the program keeps no files of its own (src/files/program_folder.cpp).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lorqa/examples)
# The documentation folder is named after the package, lower case, as Debian
# names it, not after the project.
set(LORQA_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/lorqa)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${dist}/copyright ${generated}/changelog.gz
        DESTINATION ${LORQA_DOCDIR})

# ---- the Debian package ------------------------------------------------------
# The shipped programs resolve their library calls at load, so that the table
# of those calls is read-only from then on, as Debian's hardened builds do.
foreach(program IN ITEMS lorqa lorqa-cli)
  if(TARGET ${program}) # the fuzz build has neither
    target_link_options(${program} PRIVATE -Wl,-z,relro,-z,now)
  endif()
endforeach()
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lorqa)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Lorqa")
set(CPACK_PACKAGE_CONTACT ${LORQA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Polish quarterly VAT declaration: fill in, compute, check, print")
# One string, lines as Debian shows them; CPack indents them and turns the
# empty lines into the paragraph marks of the control file.
set(CPACK_PACKAGE_DESCRIPTION [=[
Lorqa fills in, computes, checks, saves, loads and prints the Polish
quarterly VAT declaration (form version 12). The window is laid out like the
four parts of the paper form; a wizard leads through the same declaration
step by step, asking which kinds of transactions occurred.

The program computes the taxes at each rate, the totals, the tax to pay or
the surplus and its split into refund and carry-forward, and checks the
declaration before printing. The two pages of the form are printed through a
preview, either complete on blank paper or as text alone onto a pre-printed
form, shifted and scaled to meet its boxes.

The package also holds lorqa-cli, which computes, checks, starts the next
quarter's declaration and writes the printed pages as PDF without a display.
The program's texts are Polish.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's section for graphical programs that belong to no desktop
# environment (its GTK bookkeeping program, grisbi, is there too); Debian has
# no section "office".
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The package carries the programs without their debug information, whatever
# the build type: stripped as they are packaged, so ./test builds once.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://lorqa.example)
# The Qt libraries the programs link are found by dpkg-shlibdeps (libqt6svg6
# among them, which also holds the SVG icon engine that draws the buttons'
# glyphs); what is only loaded at run time is named here: the Liberation
# fonts of the printed pages, the Polish texts of Qt's dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client, xdg-utils")
include(CPack)
