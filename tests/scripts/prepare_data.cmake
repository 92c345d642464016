# Lays out a player data folder from a fixture: cmake -DFROM=<fixture> -DTO=<data folder> -P this.
file(REMOVE_RECURSE "${TO}")
file(COPY "${FROM}/" DESTINATION "${TO}")
# The player only uses a folder that it made, which its marker shows.
file(WRITE "${TO}/.sumiro-data" "writable folder of the sumiro console player\n")
