# Fonts embedded under :/resources/Fonts/.
#
# The licensed IRANSansXFaNum faces are used when they have been put into
# resources/Fonts/ before building. Otherwise the free Vazirmatn face with
# Persian digits from the npm package takes their place; the start-up code
# maps the family names the documents ask for onto it.
#
# Both sets draw every digit in Persian, also in Latin text. Key names such as
# "F1" are drawn with Vazirmatn's Latin-digit face instead, which is embedded
# either way (and registered only when the key sheet first opens).

set(TRIVION_NODE_MODULES ${CMAKE_SOURCE_DIR}/node_modules)
set(TRIVION_ICON_FONT ${TRIVION_NODE_MODULES}/@mdi/font/fonts/materialdesignicons-webfont.ttf)
set(TRIVION_ICON_MAP ${TRIVION_NODE_MODULES}/@mdi/font/scss/_variables.scss)
set(TRIVION_VAZIRMATN_DIR ${TRIVION_NODE_MODULES}/vazirmatn/misc/Farsi-Digits/fonts/ttf)

set(TRIVION_KEY_FONT ${TRIVION_NODE_MODULES}/vazirmatn/fonts/ttf/Vazirmatn-Regular.ttf)

foreach(required ${TRIVION_ICON_FONT} ${TRIVION_ICON_MAP} ${TRIVION_VAZIRMATN_DIR}/Vazirmatn-FD-Regular.ttf
                 ${TRIVION_KEY_FONT})
    if(NOT EXISTS ${required})
        message(FATAL_ERROR "${required} is missing: run 'npm ci' in the source folder first")
    endif()
endforeach()

file(GLOB TRIVION_LICENSED_FONTS ${CMAKE_SOURCE_DIR}/resources/Fonts/IRANSansXFaNum-*.ttf)
if(TRIVION_LICENSED_FONTS)
    set(TRIVION_TEXT_FONTS ${TRIVION_LICENSED_FONTS})
    message(STATUS "Embedding the IRANSansXFaNum faces found in resources/Fonts")
else()
    file(GLOB TRIVION_TEXT_FONTS ${TRIVION_VAZIRMATN_DIR}/Vazirmatn-FD-*.ttf)
endif()

set(TRIVION_FONT_FILES ${TRIVION_ICON_FONT} ${TRIVION_NODE_MODULES}/@mdi/font/LICENSE ${TRIVION_TEXT_FONTS}
    ${TRIVION_KEY_FONT} ${TRIVION_NODE_MODULES}/vazirmatn/OFL.txt)
foreach(font ${TRIVION_FONT_FILES})
    get_filename_component(name ${font} NAME)
    if(name STREQUAL "LICENSE")
        set(name "materialdesignicons-LICENSE.txt")
    elseif(name STREQUAL "OFL.txt")
        set(name "Vazirmatn-OFL.txt")
    endif()
    set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS resources/Fonts/${name})
endforeach()

# The icon-name table, generated from the same release as the icon font. It is
# made while configuring, since the QML module copies its sources at that time.
set(TRIVION_ICON_TABLE ${CMAKE_BINARY_DIR}/generated/Icon.js)
find_program(NODE_EXECUTABLE NAMES node nodejs REQUIRED)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
execute_process(
    COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/make-icon-table.mjs ${TRIVION_ICON_MAP} ${TRIVION_ICON_TABLE}
    RESULT_VARIABLE icon_table_result
    OUTPUT_QUIET)
if(NOT icon_table_result EQUAL 0)
    message(FATAL_ERROR "Could not generate the icon-name table")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/tools/make-icon-table.mjs ${TRIVION_ICON_MAP})
set_source_files_properties(${TRIVION_ICON_TABLE} PROPERTIES QT_RESOURCE_ALIAS resources/JSFiles/Icon.js)

# The lookup the icons read, made from the table above: the same entries in a
# form that costs the first frame nothing to load.
set(TRIVION_ICON_LOOKUP ${CMAKE_BINARY_DIR}/generated/IconLookup.js)
execute_process(
    COMMAND ${NODE_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/make-icon-lookup.mjs ${TRIVION_ICON_TABLE} ${TRIVION_ICON_LOOKUP}
    RESULT_VARIABLE icon_lookup_result
    OUTPUT_QUIET)
if(NOT icon_lookup_result EQUAL 0)
    message(FATAL_ERROR "Could not generate the icon lookup")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/make-icon-lookup.mjs)
set_source_files_properties(${TRIVION_ICON_LOOKUP} PROPERTIES QT_RESOURCE_ALIAS resources/JSFiles/IconLookup.js)
