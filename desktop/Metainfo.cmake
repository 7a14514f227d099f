# Writes the AppStream description from its template. Where the project has a public home,
# the description names it and shows the README's screenshots from where they are published;
# without one it carries no address rather than one that leads nowhere.
#   In a build: include() it and call rilmavos_write_metainfo().
#   As a script: cmake -DTEMPLATE= -DOUTPUT= -DRILMAVOS_APP_ID= -DPROJECT_VERSION=
#                      [-DHOMEPAGE=] [-DSCREENSHOT_URL=] -P Metainfo.cmake
function(rilmavos_write_metainfo template output homepage screenshot_url)
  set(screenshots
    "town.png|The town, where the party is hired, healed and sent on quests"
    "battle.png|A battle against the wolves"
    "skills.png|The skills window with a level-up to take"
    "duel.png|A hot-seat duel between two saved games")
  # The reverse-DNS name of the developers, under a domain that can belong to no one else.
  set(RILMAVOS_DEVELOPER_ID org.example.rilmavos)
  set(RILMAVOS_METAINFO_ADDRESSES "")
  if(homepage)
    string(APPEND RILMAVOS_METAINFO_ADDRESSES "  <url type=\"homepage\">${homepage}</url>\n")
  endif()
  if(screenshot_url)
    string(APPEND RILMAVOS_METAINFO_ADDRESSES "  <screenshots>\n")
    set(type " type=\"default\"")
    foreach(screenshot IN LISTS screenshots)
      string(REPLACE "|" ";" parts "${screenshot}")
      list(GET parts 0 picture)
      list(GET parts 1 caption)
      string(APPEND RILMAVOS_METAINFO_ADDRESSES
        "    <screenshot${type}>\n"
        "      <caption>${caption}</caption>\n"
        "      <image type=\"source\">${screenshot_url}/${picture}</image>\n"
        "    </screenshot>\n")
      set(type "")
    endforeach()
    string(APPEND RILMAVOS_METAINFO_ADDRESSES "  </screenshots>\n")
  endif()
  configure_file(${template} ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  rilmavos_write_metainfo("${TEMPLATE}" "${OUTPUT}" "${HOMEPAGE}" "${SCREENSHOT_URL}")
endif()
