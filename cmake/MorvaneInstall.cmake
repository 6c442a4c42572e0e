# What `cmake --install` puts under a prefix: the client with the project's libraries it loads,
# the local service's CA it trusts, and what a Linux desktop looks for (the desktop entry, the
# icon in the hicolor theme's sizes, the AppStream metainfo). The QML, its assets and the
# catalogues are compiled into the program and its libraries; no private key of the build is
# installed.

include(GNUInstallDirs)

# The desktop entry's name, which the window names as its own (QGuiApplication::setDesktopFileName).
set(MORVANE_DESKTOP_ID "test.morvane.Client")
# The project's libraries are private to the client: a folder of their own, found from the program.
set(MORVANE_INSTALL_LIBDIR "${CMAKE_INSTALL_LIBDIR}/morvane")
set(MORVANE_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/morvane")
file(RELATIVE_PATH _morvane_bin_to_lib "/${CMAKE_INSTALL_BINDIR}" "/${MORVANE_INSTALL_LIBDIR}")
file(RELATIVE_PATH _morvane_bin_to_data "/${CMAKE_INSTALL_BINDIR}" "/${MORVANE_INSTALL_DATADIR}")
# Where the installed client finds the service's CA, relative to its own folder.
set(MORVANE_INSTALLED_SERVICE_CA_FILE "${_morvane_bin_to_data}/service-ca.pem")

# The project's shared libraries that <target> loads, directly or through others.
function(_morvane_shared_dependencies target out)
  set(seen "")
  set(queue ${target})
  set(result "")
  while(queue)
    list(POP_FRONT queue current)
    get_target_property(direct ${current} LINK_LIBRARIES)
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS direct interface)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(NOT TARGET "${lib}" OR "${lib}" IN_LIST seen)
        continue()
      endif()
      list(APPEND seen "${lib}")
      get_target_property(imported ${lib} IMPORTED)
      if(imported)
        continue()
      endif()
      get_target_property(aliased ${lib} ALIASED_TARGET)
      if(aliased)
        set(lib ${aliased})
      endif()
      get_target_property(type ${lib} TYPE)
      if(type STREQUAL "SHARED_LIBRARY")
        list(APPEND result ${lib})
      endif()
      list(APPEND queue ${lib})
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES result)
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Called once every folder is added, so that the client's whole link graph is known.
function(morvane_install_client)
  _morvane_shared_dependencies(morvane libraries)
  # Relative search paths: the tree works under any prefix and after a move.
  set_target_properties(morvane PROPERTIES INSTALL_RPATH "$ORIGIN/${_morvane_bin_to_lib}")
  if(libraries)
    set_target_properties(${libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
  endif()
  install(TARGETS morvane ${libraries}
    RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
    LIBRARY DESTINATION "${MORVANE_INSTALL_LIBDIR}")
  # Only the CA's certificate: the service's keys and the update-signing keys stay in the build tree.
  install(FILES "${MORVANE_DEVSERVICE_CERT_DIR}/ca.pem" DESTINATION "${MORVANE_INSTALL_DATADIR}"
    RENAME service-ca.pem)

  set(desktop "${PROJECT_SOURCE_DIR}/app/desktop")
  install(FILES "${desktop}/${MORVANE_DESKTOP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  # The metainfo's release entry: the version of project() and its release date beside it.
  if(NOT MORVANE_RELEASE_DATE MATCHES "^[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]$")
    message(FATAL_ERROR "MORVANE_RELEASE_DATE must be a date as YYYY-MM-DD, not '${MORVANE_RELEASE_DATE}'")
  endif()
  configure_file("${desktop}/${MORVANE_DESKTOP_ID}.metainfo.xml.in"
    "${CMAKE_BINARY_DIR}/desktop/${MORVANE_DESKTOP_ID}.metainfo.xml" @ONLY)
  install(FILES "${CMAKE_BINARY_DIR}/desktop/${MORVANE_DESKTOP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

  # The icon: the window's own mark, drawn at each size a desktop asks the hicolor theme for.
  set(logo "${PROJECT_SOURCE_DIR}/content/assets/images/icons/logo.svg")
  set(icons_dir "${CMAKE_BINARY_DIR}/desktop-icons")
  set(pngs "")
  foreach(size 16 22 24 32 48 64 128 256 512)
    set(png "${icons_dir}/${size}x${size}/${MORVANE_DESKTOP_ID}.png")
    add_custom_command(OUTPUT "${png}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${icons_dir}/${size}x${size}"
      COMMAND "${MORVANE_RSVG_CONVERT}" -w ${size} -h ${size} "${logo}" -o "${png}"
      DEPENDS "${logo}"
      VERBATIM)
    list(APPEND pngs "${png}")
    install(FILES "${png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
  endforeach()
  add_custom_target(morvane_desktop_icons ALL DEPENDS ${pngs})
  # Whatever builds the client (./run.sh builds it alone) leaves a tree that installs.
  add_dependencies(morvane morvane_desktop_icons)
  install(FILES "${logo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
    RENAME "${MORVANE_DESKTOP_ID}.svg")
endfunction()
