# Gives a build its Data folder with the initial slot names, once: a player's
# own slot names and saves in it are never overwritten by a rebuild.
#   cmake -DSRC=<assets/Data> -DDST=<build/Data> -P place-data.cmake
file(MAKE_DIRECTORY "${DST}")
if(NOT EXISTS "${DST}/loa.dat")
  file(COPY "${SRC}/loa.dat" DESTINATION "${DST}")
endif()
