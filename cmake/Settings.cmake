# Build-time settings of the game and the publisher's kit (identifiers, keys, addresses).
# Each is a cache entry with a placeholder of the right form; a release build overrides them
# with -D on the command line or an initial-cache file (cmake -C my-settings.cmake).
