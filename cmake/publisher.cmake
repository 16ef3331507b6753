# Who answers for the game, and where players find it and report faults:
# the .deb's control file (maintainer, home page), its copyright file and
# changelog, the manual page, the AppStream data and the web site's credits
# name them. The defaults are placeholders (see the README) to be set by
# whoever publishes the game.
set(FUMAC_MAINTAINER "The Fumač authors <fumac@fumac.cz>" CACHE STRING
    "Maintainer of the package: Name <address>")
set(FUMAC_HOMEPAGE "https://fumac.cz/" CACHE STRING "The game's home page")
set(FUMAC_BUG_URL "https://fumac.cz/chyby/" CACHE STRING "Where players report faults")
