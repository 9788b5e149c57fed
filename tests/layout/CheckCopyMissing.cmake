# cmake -DSCRIPT=<CopyMissing.cmake> -DWORK=<scratch dir> -P CheckCopyMissing.cmake
# The layout step must fill in what is missing beside the executable and leave
# every file that is already there alone.

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/assets/resources/images/Logo.png "new logo")
file(WRITE ${WORK}/assets/resources/audio/win.wav "new win")
file(WRITE ${WORK}/bank.json "[]")
file(WRITE ${WORK}/template.csv "template")
file(WRITE ${WORK}/app/resources/images/Logo.png "the host's own logo")
file(WRITE ${WORK}/app/data/questions.json "the players' bank")

function(run_layout)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DASSET_DIR=${WORK}/assets -DQUESTION_BANK=${WORK}/bank.json
            -DQUESTION_TEMPLATE=${WORK}/template.csv -DDEST=${WORK}/app
            -P ${SCRIPT}
        RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the layout step failed: ${result}")
    endif()
endfunction()

function(expect file contents)
    file(READ ${WORK}/app/${file} actual)
    if(NOT actual STREQUAL contents)
        message(FATAL_ERROR "${file}: expected '${contents}', found '${actual}'")
    endif()
endfunction()

run_layout()
expect(resources/images/Logo.png "the host's own logo")
expect(data/questions.json "the players' bank")
expect(resources/audio/win.wav "new win")
expect(questions-template.csv "template")

# A fresh folder gets the bundled bank.
file(REMOVE ${WORK}/app/data/questions.json)
run_layout()
expect(data/questions.json "[]")
file(REMOVE_RECURSE ${WORK})
