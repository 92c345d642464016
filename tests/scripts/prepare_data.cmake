# Lays out a player data folder from a fixture: cmake -DFROM=<fixture> -DTO=<data folder> -P this.
file(REMOVE_RECURSE "${TO}")
file(COPY "${FROM}/" DESTINATION "${TO}")
