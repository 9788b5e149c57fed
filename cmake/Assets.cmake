# Pictures and sounds, made from the project's own sources at build time: the
# SVG drawings in resources/art are rendered by tools/svgrender, the music and
# sound effects are synthesised by tools/soundsynth and the music is encoded
# to MP3 with lame.
#
# Sets:
#   TRIVION_EMBEDDED_PICTURES  generated PNGs embedded under resources/ (with QT_RESOURCE_ALIAS set)
#   TRIVION_EXTERNAL_ASSET_DIR folder whose resources/ tree is laid out beside the executable
#   TRIVION_WINDOWS_RC         the Windows resource script (icon and version block)
# and the target trivion_assets that makes all of them.

set(TRIVION_ART_DIR ${CMAKE_SOURCE_DIR}/resources/art)
set(TRIVION_EXTERNAL_ASSET_DIR ${CMAKE_BINARY_DIR}/generated/external)
set(TRIVION_EMBEDDED_ASSET_DIR ${CMAKE_BINARY_DIR}/generated/embedded)
set(TRIVION_TOOLS_DIR ${CMAKE_BINARY_DIR}/tools)
file(MAKE_DIRECTORY ${TRIVION_EXTERNAL_ASSET_DIR}/resources)

find_program(LAME_EXECUTABLE lame)
if(NOT LAME_EXECUTABLE)
    message(FATAL_ERROR "lame is needed to encode the music: install the Debian package 'lame'")
endif()

# Host tools, run while building. A cross build (Windows from Linux) cannot run
# what it compiles, so it takes them from a native build of this project:
# TRIVION_HOST_TOOLS_DIR names that build's tools/ folder.
if(CMAKE_CROSSCOMPILING)
    set(TRIVION_HOST_TOOLS_DIR "" CACHE PATH
        "tools/ folder of a native build holding trivion_svgrender and trivion_soundsynth")
    foreach(tool trivion_svgrender trivion_soundsynth)
        if(NOT EXISTS "${TRIVION_HOST_TOOLS_DIR}/${tool}")
            message(FATAL_ERROR "A cross build needs ${tool} from a native build: build this "
                "project natively first and pass -DTRIVION_HOST_TOOLS_DIR=<native build>/tools")
        endif()
        add_executable(${tool} IMPORTED)
        set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${TRIVION_HOST_TOOLS_DIR}/${tool})
    endforeach()
else()
# (The native tools are left unindented so that this block stays easy to merge.)
add_executable(trivion_svgrender tools/svgrender/main.cpp src/pictureorigin.h src/pictureorigin.cpp)
target_include_directories(trivion_svgrender PRIVATE src)
target_link_libraries(trivion_svgrender PRIVATE Qt6::Gui Qt6::Svg)

add_executable(trivion_soundsynth
    tools/soundsynth/main.cpp
    tools/soundsynth/effects.h tools/soundsynth/effects.cpp
    tools/soundsynth/envelope.h tools/soundsynth/envelope.cpp
    tools/soundsynth/filters.h
    tools/soundsynth/levels.h
    tools/soundsynth/music.h tools/soundsynth/music.cpp
    tools/soundsynth/noise.h
    tools/soundsynth/reverb.h tools/soundsynth/reverb.cpp
    tools/soundsynth/score.h tools/soundsynth/score.cpp
    tools/soundsynth/song.h tools/soundsynth/song.cpp
    tools/soundsynth/stereobuffer.h tools/soundsynth/stereobuffer.cpp
    tools/soundsynth/voices.h tools/soundsynth/voices.cpp
    tools/soundsynth/wavwriter.h tools/soundsynth/wavwriter.cpp
)
set_target_properties(trivion_svgrender trivion_soundsynth PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${TRIVION_TOOLS_DIR}
    AUTOMOC OFF)
endif()

set(trivion_generated_assets)

# trivion_render(<drawing> <output> [SIZE <W>x<H>] [FORMAT png|ico|ppm])
# Renders resources/art/<drawing>.svg; without SIZE at the drawing's own size.
function(trivion_render drawing output)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "SIZE;FORMAT" "")
    set(source ${TRIVION_ART_DIR}/${drawing}.svg)
    set(options)
    if(arg_SIZE)
        list(APPEND options --size ${arg_SIZE})
    endif()
    if(arg_FORMAT)
        list(APPEND options --format ${arg_FORMAT})
    endif()
    # A missing drawing stops the build, which names the file it lacks.
    if(NOT EXISTS ${source})
        message(WARNING "resources/art/${drawing}.svg is missing: the build will fail")
    endif()
    get_filename_component(output_dir ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:trivion_svgrender> ${options} ${source} ${output}
        DEPENDS trivion_svgrender ${source}
        COMMENT "Rendering ${drawing}.svg"
        VERBATIM)
    set(trivion_generated_assets ${trivion_generated_assets} ${output} PARENT_SCOPE)
endfunction()

# Embedded pictures: toast icons and the podium.
set(TRIVION_EMBEDDED_PICTURES)
foreach(picture
        Icons/General/information:96x96
        Icons/General/Checkmark:96x96
        Icons/General/Warning:96x96
        Icons/General/error:96x96
        Images/firstPlaceMedal:342x339
        Images/firstPlaceBg:528x800
        Images/secondPlaceMedal:294x291
        Images/secondPlaceBg:499x673
        Images/thirdPlaceMedal:303x300
        Images/thirdPlaceBg:499x544)
    string(REPLACE ":" ";" picture ${picture})
    list(GET picture 0 path)
    list(GET picture 1 size)
    get_filename_component(drawing ${path} NAME)
    set(output ${TRIVION_EMBEDDED_ASSET_DIR}/resources/${path}.png)
    trivion_render(${drawing} ${output} SIZE ${size})
    set_source_files_properties(${output} PROPERTIES QT_RESOURCE_ALIAS resources/${path}.png)
    list(APPEND TRIVION_EMBEDDED_PICTURES ${output})
endforeach()

# Pictures read from beside the executable, at about three times (the
# background twice) the size they take on a 1280 x 800 window, so that a TV
# draws them filtered down rather than blown up. The background's file name has
# no suffix, so its format is free: the window's first complete frame waits
# for it, and the same pixels decode about twenty times faster from PPM than
# from PNG (and the Windows build of Qt reads no JPEG). It also comes in the
# window sizes that are common, and the window reads the smallest that covers
# it: the full size takes four times as long to read and hold as 1280 x 800.
set(trivion_images ${TRIVION_EXTERNAL_ASSET_DIR}/resources/images)
trivion_render(MainBackground ${trivion_images}/MainBackground SIZE 2560x1600 FORMAT ppm)
trivion_render(Logo ${trivion_images}/Logo.png SIZE 720x240)

# trivion_copy(<picture> <size> [DECODED]): a smaller copy of a laid-out
# picture, in images/sizes/, for windows that need no more (see svgrender).
function(trivion_copy picture size)
    cmake_parse_arguments(PARSE_ARGV 2 arg "DECODED" "" "")
    set(copy ${trivion_images}/sizes/${picture}-${size})
    set(options)
    if(arg_DECODED)
        list(APPEND options --decoded)
    endif()
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${trivion_images}/sizes
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:trivion_svgrender> --size ${size} --copy-of ${trivion_images}/${picture} ${options} ${copy}
        DEPENDS trivion_svgrender ${trivion_images}/${picture}
        COMMENT "Copying ${picture} at ${size}"
        VERBATIM)
    set(trivion_generated_assets ${trivion_generated_assets} ${copy} PARENT_SCOPE)
endfunction()

# The background is stretched over the window by the renderer; the logo is
# decoded at the height it is drawn, 80 times the window's scale: on windows
# of 1280 x 720, 1280 x 800, 1366 x 768, 1920 x 1080, 2560 x 1440 and 3840 x 2160.
trivion_copy(MainBackground 1280x800)
trivion_copy(MainBackground 1920x1200)
foreach(size 216x72 240x80 231x77 324x108 432x144 648x216)
    trivion_copy(Logo.png ${size} DECODED)
endforeach()
trivion_render(QuestionBanner ${trivion_images}/QuestionBanner.png SIZE 1200x660)
trivion_render(Pantomime ${trivion_images}/Pantomime.png SIZE 1200x1200)
foreach(category bahrevary elm honary iranShenasy ketabshenasy khanevadeh mazhaby tarykh)
    trivion_render(${category} ${trivion_images}/${category}.png SIZE 900x600)
endforeach()

# Sounds. The music goes through a WAV file of its own outside the laid-out tree.
set(trivion_audio ${TRIVION_EXTERNAL_ASSET_DIR}/resources/audio)
file(MAKE_DIRECTORY ${trivion_audio})
foreach(sound click:clickSoundEffect win:win lose:lose tick:tick)
    string(REPLACE ":" ";" sound ${sound})
    list(GET sound 0 name)
    list(GET sound 1 file)
    add_custom_command(OUTPUT ${trivion_audio}/${file}.wav
        COMMAND trivion_soundsynth ${name} ${trivion_audio}/${file}.wav
        DEPENDS trivion_soundsynth
        COMMENT "Synthesising the ${name} sound"
        VERBATIM)
    list(APPEND trivion_generated_assets ${trivion_audio}/${file}.wav)
endforeach()
set(trivion_music_wav ${CMAKE_BINARY_DIR}/generated/music.wav)
add_custom_command(OUTPUT ${trivion_music_wav}
    COMMAND trivion_soundsynth music ${trivion_music_wav}
    DEPENDS trivion_soundsynth
    COMMENT "Synthesising the music"
    VERBATIM)
add_custom_command(OUTPUT ${trivion_audio}/music.mp3
    COMMAND ${LAME_EXECUTABLE} --quiet -b 128 ${trivion_music_wav} ${trivion_audio}/music.mp3
    DEPENDS ${trivion_music_wav}
    COMMENT "Encoding the music to MP3"
    VERBATIM)
list(APPEND trivion_generated_assets ${trivion_audio}/music.mp3)

# Windows resources: the application icon and the version block.
set(trivion_app_icon ${CMAKE_BINARY_DIR}/generated/windows/TrivionTVQt.ico)
trivion_render(AppIcon ${trivion_app_icon} SIZE 64x64 FORMAT ico)
set(TRIVION_WINDOWS_RC ${CMAKE_BINARY_DIR}/generated/windows/TrivionTVQt.rc)
configure_file(${CMAKE_SOURCE_DIR}/resources/windows/TrivionTVQt.rc.in ${TRIVION_WINDOWS_RC} @ONLY)
set_source_files_properties(${TRIVION_WINDOWS_RC} PROPERTIES OBJECT_DEPENDS ${trivion_app_icon})

add_custom_target(trivion_assets DEPENDS ${trivion_generated_assets})
