# The web build (emcmake): the engine, the rules, the front ends' shared drawing and sound, the
# replays and the page of app/web. Nothing here needs a library emscripten lacks: no SDL, no
# SQLite, no sockets, no GoogleTest.

# Emscripten's linker runs its JavaScript optimiser on Node with Debian's acorn, which a Node
# not from Debian (NodeSource's, say) does not look for in /usr/share/nodejs.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# Emscripten 3.1.6's libc++ has coroutines only as the TS (platform/engine/Coroutine.h), which
# its clang calls deprecated at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# A routine awaiting another hands control over by a tail call (symmetric transfer), which
# WebAssembly has as its tail-call feature: every current browser and Node 20 run it.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

# The rules raise and catch exceptions at their edges (a malformed level or record).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# nlohmann/json is headers only: Debian's copy is lent to the cross build as a system include.
set(TESSERA_LENT_HEADERS ${CMAKE_BINARY_DIR}/lent-headers)
file(MAKE_DIRECTORY ${TESSERA_LENT_HEADERS})
file(CREATE_LINK /usr/include/nlohmann ${TESSERA_LENT_HEADERS}/nlohmann SYMBOLIC)
add_library(tessera_lent_json INTERFACE)
target_include_directories(tessera_lent_json SYSTEM INTERFACE ${TESSERA_LENT_HEADERS})

tessera_library(tessera_engine platform platform/engine)
target_compile_options(tessera_engine PRIVATE ${TESSERA_HOT_CODE_OPTIONS})

tessera_library(tessera_rules ${TESSERA_RULES_FOLDERS})
target_link_libraries(tessera_rules PUBLIC tessera_engine tessera_lent_json)
target_compile_options(tessera_rules PRIVATE ${TESSERA_HOT_CODE_OPTIONS})

# The service implementations a page can use as they are: level files from the page's
# bundled file system, the log on the browser's console, the cloud's accounts and records
# (app/web brings the HTTP client they talk through).
set(web_service_files DirectoryResources TextFile StreamLog LogLevelName MainThreadQueue MainThreadPump
  HttpAuthService HttpCloudDatabase CloudSession CloudReply CloudAccountJson ServiceAddress QueryParameter)
list(TRANSFORM web_service_files PREPEND ${PROJECT_SOURCE_DIR}/platform/services/)
list(TRANSFORM web_service_files APPEND .cpp)
add_library(tessera_web_services STATIC ${web_service_files})
target_link_libraries(tessera_web_services PUBLIC tessera_engine tessera_lent_json)

file(GLOB replay_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/replay/*.cpp)
add_library(tessera_replay STATIC ${replay_sources})
target_link_libraries(tessera_replay PUBLIC tessera_rules)
target_compile_options(tessera_replay PRIVATE ${TESSERA_HOT_CODE_OPTIONS})

add_subdirectory(app/render)
add_subdirectory(app/sound)
add_subdirectory(app/web)
