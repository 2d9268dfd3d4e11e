execute_process(COMMAND ${NM} --dynamic --defined-only ${LIBRARY} OUTPUT_VARIABLE table COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^ \n]+\n" exported "${table}")
list(TRANSFORM exported STRIP)
list(SORT exported)

set(expected
  JNI_OnLoad
  Java_com_sdk_quenvo_QuenvoRewardedAdmob_QuenvoOnRewardADLoaded
  Java_com_sdk_quenvo_QuenvoRewardedAdmob_QuenvoOnRewardAdFailedToLoad
  Java_com_sdk_quenvo_QuenvoRewardedAdmob_QuenvoOnUserEarnedReward
  Java_com_zembrolia_NativeGame_quit
  Java_com_zembrolia_NativeGame_run
  zembrolia_app_init)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "The library exports: ${exported}")
endif()
