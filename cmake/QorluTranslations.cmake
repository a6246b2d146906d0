# SPDX-License-Identifier: GPL-3.0-or-later
# Translations in gettext's format. po/qorlu.pot is the template of every
# text a player or a software centre shows; po/LANG.po holds one language
# (po/LINGUAS lists them). The data pack's generator turns the catalogues
# into the game's own text tables; msgfmt merges them into the desktop
# entry and the AppStream file that are installed.
#
#   cmake --build build --target pot        remakes po/qorlu.pot from the English sources
#   cmake --build build --target update-po  brings every po/LANG.po up to the template
set(po_dir ${CMAKE_SOURCE_DIR}/po)
file(STRINGS ${po_dir}/LINGUAS qorlu_linguas REGEX "^[^#]")
string(REPLACE " " ";" qorlu_linguas "${qorlu_linguas}")
set(qorlu_po_files)
foreach(lang IN LISTS qorlu_linguas)
  list(APPEND qorlu_po_files ${po_dir}/${lang}.po)
endforeach()

find_program(XGETTEXT_EXECUTABLE xgettext)
find_program(MSGCAT_EXECUTABLE msgcat)
find_program(MSGMERGE_EXECUTABLE msgmerge)
find_program(MSGFMT_EXECUTABLE msgfmt)

set(pot_work ${CMAKE_BINARY_DIR}/po)
if(XGETTEXT_EXECUTABLE AND MSGCAT_EXECUTABLE)
  add_custom_target(pot
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pot_work}
    COMMAND qorlu-assetgen --pot ${pot_work}/game.pot
    # Relative to the source tree, so the template names the same files on
    # every machine.
    COMMAND ${XGETTEXT_EXECUTABLE} --from-code=UTF-8 --omit-header --output=${pot_work}/packaging.pot
            packaging/${QORLU_APP_ID}.desktop packaging/${QORLU_APP_ID}.metainfo.xml
    COMMAND ${MSGCAT_EXECUTABLE} --use-first --output-file=${po_dir}/qorlu.pot ${pot_work}/game.pot ${pot_work}/packaging.pot
    DEPENDS qorlu-assetgen
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Making po/qorlu.pot from the English texts"
    VERBATIM)
endif()
if(MSGMERGE_EXECUTABLE)
  set(update_commands)
  foreach(po IN LISTS qorlu_po_files)
    list(APPEND update_commands COMMAND ${MSGMERGE_EXECUTABLE} --quiet --update --backup=none ${po} ${po_dir}/qorlu.pot)
  endforeach()
  add_custom_target(update-po ${update_commands} COMMENT "Merging the template into every catalogue" VERBATIM)
endif()

# The installed desktop entry and AppStream file carry every language's
# texts; without msgfmt they are installed in English.
if(MSGFMT_EXECUTABLE)
  set(merged_dir ${CMAKE_BINARY_DIR}/packaging)
  set(qorlu_desktop_file ${merged_dir}/${QORLU_APP_ID}.desktop)
  set(qorlu_metainfo_file ${merged_dir}/${QORLU_APP_ID}.metainfo.xml)
  add_custom_command(
    OUTPUT ${qorlu_desktop_file} ${qorlu_metainfo_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${merged_dir}
    COMMAND ${MSGFMT_EXECUTABLE} --desktop -d ${po_dir} --template=${packaging}/${QORLU_APP_ID}.desktop
            -o ${qorlu_desktop_file}
    COMMAND ${MSGFMT_EXECUTABLE} --xml -d ${po_dir} --template=${packaging}/${QORLU_APP_ID}.metainfo.xml
            -o ${qorlu_metainfo_file}
    DEPENDS ${qorlu_po_files} ${po_dir}/LINGUAS ${packaging}/${QORLU_APP_ID}.desktop
            ${packaging}/${QORLU_APP_ID}.metainfo.xml
    COMMENT "Translating the desktop entry and the AppStream file"
    VERBATIM)
  add_custom_target(translated_packaging ALL DEPENDS ${qorlu_desktop_file} ${qorlu_metainfo_file})
else()
  set(qorlu_desktop_file ${packaging}/${QORLU_APP_ID}.desktop)
  set(qorlu_metainfo_file ${packaging}/${QORLU_APP_ID}.metainfo.xml)
endif()

if(MSGFMT_EXECUTABLE AND NOT QORLU_FUZZ)
  add_test(NAME PoCatalogues COMMAND ${CMAKE_SOURCE_DIR}/tests/i18n/po_check.sh ${MSGFMT_EXECUTABLE} ${po_dir})
endif()
