let café = "naïve ☃"; let 名前 = 'é'; r#type::ñ
