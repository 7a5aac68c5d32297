"""What she can wear. Each design is drawn once, for every picture that shows it."""
