#pragma once

// Opens of a write temporary (a name with the work marker) fail with `systemError` while
// the guard lives, as on a read-only disk, a refusing folder or a full one: the open
// itself fails, so whatever the program calls after it can still disturb errno.
void refuseTemporaryOpensWith(int systemError);

class RefusedTemporaryOpens {
public:
  explicit RefusedTemporaryOpens(int systemError) { refuseTemporaryOpensWith(systemError); }
  ~RefusedTemporaryOpens() { refuseTemporaryOpensWith(0); }
  RefusedTemporaryOpens(const RefusedTemporaryOpens&) = delete;
  RefusedTemporaryOpens& operator=(const RefusedTemporaryOpens&) = delete;
};
