"""What every scene draws with, and the baker that turns drawings into files."""
