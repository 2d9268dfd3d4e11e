# The target `assets` brings the folder ZEMBROLIA_ASSETS up to date.
if(ZEMBROLIA_PREBAKED_ASSETS)
  set(ZEMBROLIA_ASSETS ${ZEMBROLIA_PREBAKED_ASSETS})
  add_custom_target(assets)
else()
  set(ZEMBROLIA_ASSETS ${PROJECT_BINARY_DIR}/assets)
  # The baker works out for itself what is stale, so it runs in every build. The drawing libraries
  # never free their caches, which a sanitized baker would take for leaks.
  add_custom_target(assets ALL
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:bake> ${PROJECT_SOURCE_DIR}/assets ${ZEMBROLIA_ASSETS}
    COMMENT "Baking the assets"
    USES_TERMINAL VERBATIM)
  add_dependencies(assets bake)
endif()
