#!/bin/sh
# Stands in for libobs's muxer process (tst_enginestopbound mounts it over the
# real one in a mount namespace of its own): it takes everything it is sent
# and, once the stream ends, stays until it is killed, so the recording output
# never reports its stop. It notes its process id for the test, and keeps its
# command line and its input (the muxer's), as the engine knows its helper by
# those.
echo $$ > "$KESTREL_TEST_MUX_PID_FILE"
cat > /dev/null
while :; do
  sleep 1 > /dev/null 2>&1
done
