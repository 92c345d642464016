# Copies a resource pack and edits one of its files, for a pack that the build was not made from.
#   cmake -DFROM=<res folder> -DTO=<new res folder> -DFILE=<path in the pack> -DOLD=text -DNEW=text -P edit_pack.cmake
file(REMOVE_RECURSE "${TO}")
file(COPY "${FROM}/" DESTINATION "${TO}")
file(READ "${TO}/${FILE}" text)
string(REPLACE "${OLD}" "${NEW}" edited "${text}")
if(edited STREQUAL text)
  message(FATAL_ERROR "${FILE} holds no '${OLD}'")
endif()
file(WRITE "${TO}/${FILE}" "${edited}")
