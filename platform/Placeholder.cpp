// The display controls are added here one file each.
