# Records the spoken numbers with espeak-ng: French 01-90 in a male and a female voice,
# and the 27 English words from which every number from 1 to 90 is said.
#   cmake -DESPEAK=<espeak-ng> -DOUT=<program folder> -P SpokenNumbers.cmake
set(english one two three four five six seven eight nine ten eleven twelve thirteen fourteen
    fifteen sixteen seventeen eighteen nineteen twenty)
set(tens thirty forty fifty sixty seventy eighty ninety)
file(MAKE_DIRECTORY ${OUT}/Sons/Masculins ${OUT}/Sons/Feminins)

function(say voice text file)
  execute_process(COMMAND ${ESPEAK} -v ${voice} -s 140 -w ${file} "${text}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "espeak-ng could not say ${text}")
  endif()
endfunction()

foreach(n RANGE 1 90)
  string(LENGTH "${n}" digits)
  set(name ${n})
  if(digits EQUAL 1)
    set(name 0${n})
  endif()
  say(fr+m3 ${n} ${OUT}/Sons/Masculins/${name}.wav)
  say(fr+f3 ${n} ${OUT}/Sons/Feminins/${name}.wav)
  if(n LESS_EQUAL 20)
    math(EXPR index "${n} - 1")
    list(GET english ${index} word)
    say(en ${word} ${OUT}/Sons/${name}.wav)
  endif()
endforeach()
foreach(ten RANGE 3 9)
  math(EXPR index "${ten} - 3")
  list(GET tens ${index} word)
  say(en ${word} ${OUT}/Sons/${ten}0.wav)
endforeach()
