# A manual page as docs/man writes it (section 1, `make install`'s PREFIX/bin layout) turned
# into the Debian package's: section 6, the games, and the paths the package installs.
/^\.TH /s/^\(\.TH [^ ]*\) 1 \(.*\)"User Commands"$/\1 6 \2"Games"/
s/^\(\.BR lanebrook[^ ]*\) (1)/\1 (6)/
s|PREFIX/share/lanebrook/data|/usr/share/games/lanebrook/data|g
s|\.\./share/lanebrook/data|/usr/share/games/lanebrook/data|g
s|PREFIX/bin|/usr/games|g
