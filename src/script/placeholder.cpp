namespace brevik {}
