# The nine modules and the host for Windows. The tools that run during the build (the sample's generator and the
# painter) are those of the Linux build in VYRN_NATIVE_BUILD, which lends its sample installation and its artwork.
if(NOT EXISTS "${VYRN_NATIVE_BUILD}/sim/Gauges/Vyrn737.art")
    message(FATAL_ERROR "The Windows build needs a finished Linux build in VYRN_NATIVE_BUILD (${VYRN_NATIVE_BUILD})")
endif()

enable_language(RC)

# windows.h would otherwise define min and max; UNICODE is left off, and each call says which form it takes.
add_compile_definitions(NOMINMAX)

set(native_sim "${VYRN_NATIVE_BUILD}/sim")

# A module carries the bitmaps of all its gauges, by resource id, in one resource of the painter's format.
set(VYRN_ARTWORK "${native_sim}/Gauges/Vyrn737.art")
set(VYRN_ARTWORK_RESOURCES "${PROJECT_BINARY_DIR}/artwork.rc")
file(WRITE "${VYRN_ARTWORK_RESOURCES}" "VYRN_ARTWORK RCDATA \"${VYRN_ARTWORK}\"\n")

add_custom_target(vyrn_sample ALL
    COMMAND ${CMAKE_COMMAND} -DFROM=${native_sim} -DTO=${VYRN_SIM_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/CopySample.cmake
    COMMENT "Copying the sample installation"
    VERBATIM)

add_subdirectory(src)
add_subdirectory(artwork)
add_subdirectory(host)
