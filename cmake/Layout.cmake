# Lays out data/ and resources/ beside the executable. Files already there are
# never replaced: data/ holds the players' results, and a host may have swapped
# in pictures or music of their own.
add_custom_target(trivion_layout ALL
    COMMAND ${CMAKE_COMMAND}
        -DASSET_DIR=${TRIVION_EXTERNAL_ASSET_DIR}
        -DQUESTION_BANK=${CMAKE_SOURCE_DIR}/data/questions.json
        -DQUESTION_TEMPLATE=${CMAKE_SOURCE_DIR}/resources/templates/questions-template.csv
        -DDEST=$<TARGET_FILE_DIR:TrivionTVQt>
        -P ${CMAKE_SOURCE_DIR}/cmake/CopyMissing.cmake
    COMMENT "Laying out data/ and resources/ beside the executable"
    VERBATIM)
add_dependencies(trivion_layout trivion_assets)
