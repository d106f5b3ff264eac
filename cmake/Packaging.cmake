# Manual pages, AppStream metainfo, icons, documentation and the Debian
# package.
#
#   cmake --install build                  # under CMAKE_INSTALL_PREFIX
#   (cd build && cpack -G DEB)             # quorvel_<version>_<arch>.deb
#
# The package installs under /usr; its dependencies are the shared
# libraries the programs link, found by dpkg-shlibdeps.

# Who maintains the package and takes bug reports: the package's Maintainer
# field, the changelog, the copyright file's contact, the manual pages and
# quorvel --help all name this one address.
set(QV_MAINTAINER "Quorvel maintainers <maintainers@quorvel.org>" CACHE STRING
    "Maintainer and bug-report address, as \"Name <address>\"")
if(NOT QV_MAINTAINER MATCHES "^[^<>]+ <([^<> ]+@[^<> ]+)>$")
  message(FATAL_ERROR "QV_MAINTAINER must read \"Name <address>\", not \"${QV_MAINTAINER}\"")
endif()
set(QV_BUG_ADDRESS ${CMAKE_MATCH_1})
target_compile_definitions(quorvel PRIVATE QV_BUG_ADDRESS="${QV_BUG_ADDRESS}")

set(QV_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
set(QV_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvel)

# The manual pages with the bug address filled in, compressed as Debian
# installs them (-n: no time stamp, so the same page gives the same file).
# build/packaging/<page>.1 is the page as installed (man -l reads it).
set(QV_COMPRESSED "")
foreach(page IN ITEMS quorvel quorvel-keys)
  configure_file(packaging/${page}.1 ${QV_PACKAGING_OUT}/${page}.1 @ONLY)
  list(APPEND QV_COMPRESSED ${page}.1)
endforeach()
configure_file(packaging/changelog.in ${QV_PACKAGING_OUT}/changelog @ONLY)
configure_file(packaging/copyright.in ${QV_PACKAGING_OUT}/copyright @ONLY)
list(APPEND QV_COMPRESSED changelog)
set(QV_GZ_OUTPUTS "")
foreach(file IN LISTS QV_COMPRESSED)
  set(output ${QV_PACKAGING_OUT}/${file}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9 -n -c ${QV_PACKAGING_OUT}/${file} > ${output}
    DEPENDS ${QV_PACKAGING_OUT}/${file} VERBATIM)
  list(APPEND QV_GZ_OUTPUTS ${output})
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${QV_GZ_OUTPUTS})

install(FILES ${QV_PACKAGING_OUT}/quorvel.1.gz ${QV_PACKAGING_OUT}/quorvel-keys.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QV_PACKAGING_OUT}/changelog.gz ${QV_PACKAGING_OUT}/copyright
        DESTINATION ${QV_DOC_DIR})
install(FILES packaging/org.quorvel.Quorvel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
# The icon in the hicolor theme: 64 pixels is the window's own, the others
# are drawn at their size by tools/skin.
install(FILES assets/skin/qv_icon.png
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/64x64/apps RENAME quorvel.png)
foreach(size IN ITEMS 48 128 256)
  install(FILES packaging/icons/quorvel-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
          RENAME quorvel.png)
endforeach()

# A stripped install (cpack, cmake --install --strip) also drops the
# compiler's .comment section, which nothing reads at run time.
if(CMAKE_OBJCOPY)
  set(QV_OBJCOPY ${CMAKE_OBJCOPY})
else()
  find_program(QV_OBJCOPY objcopy REQUIRED)
endif()
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program quorvel quorvel-keys)
      execute_process(COMMAND \"${QV_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QV_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QV_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "RPN scientific calculator with 58-digit decimal arithmetic")
# The extended description: CPack puts the summary above as its first line
# and indents every line below by one space, an empty line becoming " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Quorvel works in Reverse Polish Notation on a four-level stack and computes
in decimal floating point with a 58-digit mantissa, showing 56 correctly
rounded digits, in a skinned 800 x 600 window. Its keys cover arithmetic,
powers and roots, logarithms, circular and hyperbolic functions, factorials,
gamma and Fibonacci numbers, polar conversion, sixteen memory registers and
a journal file.

quorvel-keys runs the same calculator without a window on a script of keys.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
