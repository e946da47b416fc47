# Le moteur des bruitages devant un vrai serveur PulseAudio (paquets pulseaudio,
# pulseaudio-utils, python3-numpy, python3-scipy) : « cmake --build … --target bench_son ».
# Son joueur est celui des essais : il faut les tests construits.
if(TARGET joue_bruitages)
    add_custom_target(bench_son
        COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/latence_son.py
            $<TARGET_FILE:joue_bruitages> ${PROJECT_SOURCE_DIR}/data
        DEPENDS joue_bruitages
        USES_TERMINAL)
endif()
