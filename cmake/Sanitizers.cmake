# The builds of `make sanitize`. VYRN_SANITIZERS is what -fsanitize takes. The bodies of the module's tests are left as
# they are: they are not what is on trial, and would take nearly as long to instrument as the module.
set(instrumented "$<NOT:$<STREQUAL:$<TARGET_PROPERTY:NAME>,module_tests>>")
add_compile_options("$<${instrumented}:-fsanitize=${VYRN_SANITIZERS};-fno-sanitize-recover=all>")
add_link_options(-fsanitize=${VYRN_SANITIZERS})

# These builds mostly start from scratch, where precompiled headers save a third of the time. ccache cannot take those.
unset(CMAKE_CXX_COMPILER_LAUNCHER)
function(vyrn_precompile_for_sanitizers)
    foreach(target vyrn_module vyrn_host module_tests)
        target_precompile_headers(${target} PRIVATE
            <algorithm> <array> <cmath> <functional> <memory> <optional> <span> <string> <utility> <variant> <vector>)
    endforeach()
    target_precompile_headers(module_tests PRIVATE <gmock/gmock.h>)
endfunction()
cmake_language(DEFER CALL vyrn_precompile_for_sanitizers)
