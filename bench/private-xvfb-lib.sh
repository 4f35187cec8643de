# A private X server for a benchmark (sourced): Xvfb at 1024 x 768 on the first free display,
# Mesa's software renderer behind it.

# start_private_xvfb: starts it, sets xvfb_pid (for the script's cleanup to kill) and exports
# DISPLAY; fails when the server names no display within 10 s.
start_private_xvfb() {
  local number
  exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
  xvfb_pid=$!
  read -r -t 10 number <&3
  export DISPLAY=:$number
}
