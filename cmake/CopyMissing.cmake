# cmake -DASSET_DIR=<dir> -DQUESTION_BANK=<file> [-DQUESTION_TEMPLATE=<file>] -DDEST=<dir> -P CopyMissing.cmake
# Copies ASSET_DIR/resources/** to DEST/resources/**, the bundled question
# bank to DEST/data/questions.json and the spreadsheet template for hosts to
# DEST/questions-template.csv, skipping every file that already exists.

function(copy_if_missing from to)
    if(NOT EXISTS ${to})
        get_filename_component(dir ${to} DIRECTORY)
        file(MAKE_DIRECTORY ${dir})
        file(COPY_FILE ${from} ${to})
        message(STATUS "Laid out ${to}")
    endif()
endfunction()

file(GLOB_RECURSE assets RELATIVE ${ASSET_DIR} ${ASSET_DIR}/resources/*)
foreach(asset ${assets})
    copy_if_missing(${ASSET_DIR}/${asset} ${DEST}/${asset})
endforeach()

file(MAKE_DIRECTORY ${DEST}/data)
if(EXISTS ${QUESTION_BANK})
    copy_if_missing(${QUESTION_BANK} ${DEST}/data/questions.json)
endif()

if(DEFINED QUESTION_TEMPLATE AND EXISTS ${QUESTION_TEMPLATE})
    copy_if_missing(${QUESTION_TEMPLATE} ${DEST}/questions-template.csv)
endif()
