# Pictures and sounds, made from the project's own sources at build time.
#
# Sets:
#   TRIVION_EMBEDDED_PICTURES  generated PNGs embedded under resources/ (with QT_RESOURCE_ALIAS set)
#   TRIVION_EXTERNAL_ASSET_DIR folder whose resources/ tree is laid out beside the executable
#   TRIVION_WINDOWS_RC         the Windows resource script (icon and version block)
# and the target trivion_assets that makes all of them.

set(TRIVION_EMBEDDED_PICTURES)
set(TRIVION_EXTERNAL_ASSET_DIR ${CMAKE_BINARY_DIR}/generated/external)
file(MAKE_DIRECTORY ${TRIVION_EXTERNAL_ASSET_DIR}/resources)
add_custom_target(trivion_assets)
set(TRIVION_WINDOWS_RC)
