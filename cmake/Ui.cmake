# The user interface: every QML document under qml/, compiled ahead of time and
# served from qrc:/qml/, plus the embedded fonts, pictures, the icon table and
# its lookup.
# The game and the QML test runner both call trivion_add_ui().

file(GLOB_RECURSE TRIVION_QML_FILES RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/qml/*.qml ${CMAKE_SOURCE_DIR}/qml/*.js)
file(GLOB_RECURSE TRIVION_FOLDER_NOTES RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/qml/README.md ${CMAKE_SOURCE_DIR}/resources/*/README.md)

function(trivion_add_ui target)
    set(qml_files)
    foreach(file ${TRIVION_QML_FILES})
        list(APPEND qml_files ${CMAKE_SOURCE_DIR}/${file})
        set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} PROPERTIES QT_RESOURCE_ALIAS ${file})
    endforeach()
    # Resource aliases are source file properties, which CMake keeps per folder:
    # carry them over into the folder of the target being set up.
    foreach(file ${TRIVION_FONT_FILES} ${TRIVION_ICON_TABLE} ${TRIVION_ICON_LOOKUP} ${TRIVION_EMBEDDED_PICTURES})
        get_source_file_property(alias ${file} DIRECTORY ${CMAKE_SOURCE_DIR} QT_RESOURCE_ALIAS)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    set(notes)
    foreach(file ${TRIVION_FOLDER_NOTES})
        list(APPEND notes ${CMAKE_SOURCE_DIR}/${file})
        set_source_files_properties(${CMAKE_SOURCE_DIR}/${file} PROPERTIES QT_RESOURCE_ALIAS ${file})
    endforeach()

    qt_add_qml_module(${target}
        URI Trivion
        VERSION 1.0
        RESOURCE_PREFIX /
        NO_RESOURCE_TARGET_PATH
        NO_PLUGIN
        OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qmlmodules/${target}
        QML_FILES ${qml_files} ${TRIVION_ICON_TABLE} ${TRIVION_ICON_LOOKUP}
        RESOURCES ${notes} ${TRIVION_FONT_FILES})
    # The pictures are made while building, so they stay out of the QML module,
    # which copies its files for its tooling while configuring.
    qt_add_resources(${target} ${target}_pictures PREFIX / FILES ${TRIVION_EMBEDDED_PICTURES})
    # The bundled bank, from which an update adds its new questions to a bank
    # a host already has, and the spreadsheet template the host can save.
    qt_add_resources(${target} ${target}_bank PREFIX /bank BASE ${CMAKE_SOURCE_DIR}/data
        FILES ${CMAKE_SOURCE_DIR}/data/questions.json)
    qt_add_resources(${target} ${target}_template PREFIX /bank BASE ${CMAKE_SOURCE_DIR}/resources/templates
        FILES ${CMAKE_SOURCE_DIR}/resources/templates/questions-template.csv)
    target_link_libraries(${target} PRIVATE
        Qt6::Gui Qt6::Qml Qt6::Quick Qt6::QuickControls2 Qt6::Multimedia)
    if(TARGET trivion_assets)
        add_dependencies(${target} trivion_assets)
    endif()
endfunction()
