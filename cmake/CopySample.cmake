# Copies the sample installation of the Linux build, without what only Linux can run.
file(COPY "${FROM}/" DESTINATION "${TO}" PATTERN "*.so" EXCLUDE PATTERN "Rigwright" EXCLUDE)
